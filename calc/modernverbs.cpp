#include "verbs.h"

#include "eddsa.h"
#include "xdh.h"

#include <tuple>

namespace calc {

using namespace moderncurve;

namespace {

// Keys, u-coordinates and signatures: exactly `bytes` bytes in hex, no prefix.
Result<Bytes> bytesOption(const Arguments &arguments, const std::string &option, std::size_t bytes,
                          const std::string &what)
{
    const Result<Bytes> value = bigcurve::bytesOfHex(arguments.text(option));
    if (!value || value->size() != bytes)
        return bigcurve::makeError(bigcurve::ErrorCode::EncodingFormat,
                                   what + " is " + std::to_string(2 * bytes) + " hex digits (" + std::to_string(bytes)
                                       + " bytes, little-endian as the RFC writes them)");
    return value;
}

std::vector<Option> contextOptions()
{
    return {{"--context", "TEXT", "the context, at most 255 bytes (default: none)", false, OptionKind::Text},
            {"--context-hex", "HEX", "the context as hex bytes", false, OptionKind::Text}};
}

// --- X25519 and X448 ---

template <XdhFunction F>
int xdhKeygen(const Arguments &, Output &out)
{
    const Bytes key = xdhRandomPrivateKey(F);
    out.line("private", bigcurve::hexOfBytes(key));
    out.line("public", bigcurve::hexOfBytes(xdhPublicKey(F, key)->result));
    return kSuccess;
}

template <XdhFunction F>
int xdhAgree(const Arguments &arguments, Output &out)
{
    const std::size_t size = xdhParameters(F).keyBytes;
    const Result<Bytes> key = bytesOption(arguments, "--key", size, "a private key");
    if (!key)
        return out.error("--key", key.error());
    const Result<Bytes> peer = bytesOption(arguments, "--peer", size, "a public key (u-coordinate)");
    if (!peer)
        return out.error("--peer", peer.error());
    const Result<XdhComputation> shared = xdhSharedSecret(F, *key, *peer);
    if (!shared)
        return out.error("--peer", shared.error());
    out.line("shared", bigcurve::hexOfBytes(shared->result));
    return kSuccess;
}

// --- Ed25519 and Ed448 ---

template <EddsaScheme S>
int eddsaKeygen(const Arguments &, Output &out)
{
    const Bytes key = eddsaRandomPrivateKey(S);
    out.line("private", bigcurve::hexOfBytes(key));
    out.line("public", bigcurve::hexOfBytes(eddsaExpandKey(S, key)->publicKey));
    return kSuccess;
}

// The message and the context (which only Ed448's verbs offer); false after recording the error.
bool readInputs(const Arguments &arguments, Output &out, Bytes &message, EddsaOptions &options)
{
    for (const auto &[base, required, target] : {std::tuple{"--message", true, &message},
                                                 std::tuple{"--context", false, &options.context}}) {
        InputBytes read = readInputBytes(arguments, base, required);
        if (!read.culprit.empty()) {
            out.error(read.culprit, read.message);
            return false;
        }
        *target = std::move(read.bytes);
    }
    return true;
}

template <EddsaScheme S>
int eddsaSignMessage(const Arguments &arguments, Output &out)
{
    const Result<Bytes> key = bytesOption(arguments, "--key", eddsaParameters(S).keyBytes, "a private key");
    if (!key)
        return out.error("--key", key.error());
    Bytes message;
    EddsaOptions options;
    if (!readInputs(arguments, out, message, options))
        return kBadInput;
    const Result<EddsaSigning> signing = eddsaSign(S, *key, message, options);
    if (!signing)
        return out.error("--context", signing.error());
    out.line("signature", bigcurve::hexOfBytes(signing->signature));
    return kSuccess;
}

template <EddsaScheme S>
int eddsaVerifyMessage(const Arguments &arguments, Output &out)
{
    const EddsaParameters &parameters = eddsaParameters(S);
    const Result<Bytes> key = bytesOption(arguments, "--public", parameters.keyBytes, "a public key");
    if (!key)
        return out.error("--public", key.error());
    if (!eddsaIsPoint(S, *key))
        return out.error("--public", "not the encoding of a point on " + parameters.curveName);
    const Result<Bytes> signature = bytesOption(arguments, "--signature", parameters.signatureBytes, "a signature");
    if (!signature)
        return out.error("--signature", signature.error());
    Bytes message;
    EddsaOptions options;
    if (!readInputs(arguments, out, message, options))
        return kBadInput;
    const Result<EddsaVerification> verification = eddsaVerify(S, *key, message, *signature, options);
    if (!verification)
        return out.error("--context", verification.error());
    out.line("valid", verification->valid() ? "yes" : "no");
    return verification->valid() ? kSuccess : kVerificationFailed;
}

Verb keygenVerb(const std::string &name, const std::string &scheme, int (*run)(const Arguments &, Output &))
{
    return {name, "a random " + scheme + " private key from the system's generator, and its public key", {}, run};
}

Verb xdhVerb(const std::string &name, std::size_t bytes, int (*run)(const Arguments &, Output &))
{
    const std::string digits = std::to_string(2 * bytes);
    return {name,
            "the shared secret of " + name + " (RFC 7748); refused when it is all zero",
            {{"--key", "K", "your private key, " + digits + " hex digits", true, OptionKind::Text},
             {"--peer", "U", "the other side's public key, its u-coordinate, " + digits + " hex digits", true,
              OptionKind::Text}},
            run};
}

std::string hexDigits(EddsaScheme scheme)
{
    return std::to_string(2 * eddsaParameters(scheme).keyBytes) + " hex digits";
}

Verb signVerb(const std::string &name, EddsaScheme scheme, int (*run)(const Arguments &, Output &))
{
    const bool context = scheme == EddsaScheme::Ed448;
    std::vector<Option> options = {{"--key", "K", "the private key, " + hexDigits(scheme), true, OptionKind::Text}};
    for (const Option &option : messageOptions())
        options.push_back(option);
    if (context) {
        for (const Option &option : contextOptions())
            options.push_back(option);
    }
    return {name, "the " + eddsaParameters(scheme).name + " signature R ‖ S of the message (RFC 8032)", options, run};
}

Verb verifyVerb(const std::string &name, EddsaScheme scheme, int (*run)(const Arguments &, Output &))
{
    const bool context = scheme == EddsaScheme::Ed448;
    std::vector<Option> options = {
        {"--public", "A", "the signer's public key, " + hexDigits(scheme), true, OptionKind::Text}};
    for (const Option &option : messageOptions())
        options.push_back(option);
    if (context) {
        for (const Option &option : contextOptions())
            options.push_back(option);
    }
    options.push_back({"--signature", "S",
                       "the signature R ‖ S, " + std::to_string(2 * eddsaParameters(scheme).signatureBytes)
                           + " hex digits",
                       true, OptionKind::Text});
    return {name, "whether the " + eddsaParameters(scheme).name + " signature is valid: valid: yes (exit 0) or no (exit 1)", options, run};
}

} // namespace

std::vector<Verb> modernVerbs()
{
    return {
        keygenVerb("x25519-keygen", "X25519", xdhKeygen<XdhFunction::X25519>),
        xdhVerb("x25519", 32, xdhAgree<XdhFunction::X25519>),
        keygenVerb("x448-keygen", "X448", xdhKeygen<XdhFunction::X448>),
        xdhVerb("x448", 56, xdhAgree<XdhFunction::X448>),
        keygenVerb("ed25519-keygen", "Ed25519", eddsaKeygen<EddsaScheme::Ed25519>),
        signVerb("ed25519-sign", EddsaScheme::Ed25519, eddsaSignMessage<EddsaScheme::Ed25519>),
        verifyVerb("ed25519-verify", EddsaScheme::Ed25519, eddsaVerifyMessage<EddsaScheme::Ed25519>),
        keygenVerb("ed448-keygen", "Ed448", eddsaKeygen<EddsaScheme::Ed448>),
        signVerb("ed448-sign", EddsaScheme::Ed448, eddsaSignMessage<EddsaScheme::Ed448>),
        verifyVerb("ed448-verify", EddsaScheme::Ed448, eddsaVerifyMessage<EddsaScheme::Ed448>),
    };
}

} // namespace calc
