#include "verbs.h"

#include "ecdsa.h"
#include "keys.h"


namespace calc {

using namespace bigcurve;

namespace {

// The bytes to sign or verify, from exactly one of --message, --message-hex and --message-file;
// nothing, with the error recorded, otherwise.
std::optional<std::string> messageBytes(const Arguments &arguments, Output &out)
{
    const InputBytes read = readInputBytes(arguments, "--message", true);
    if (!read.culprit.empty()) {
        out.error(read.culprit, read.message);
        return std::nullopt;
    }
    return std::string(read.bytes.begin(), read.bytes.end());
}

// Which option a failed key operation is about: the curve if it cannot carry
// keys, the private key if it is out of range, otherwise the other input.
std::string culprit(const Curve &curve, const Integer &key, const std::string &other)
{
    if (!curve.supportsKeys())
        return "--curve";
    if (key < 1 || key >= curve.n())
        return "--key";
    return other;
}

int keygen(const Arguments &arguments, Output &out)
{
    const Result<KeyPair> key = generateKeyPair(arguments.curve());
    if (!key)
        return out.error("--curve", key.error());
    out.number("private", key->privateKey);
    out.point(key->publicKey);
    return kSuccess;
}

int ecdh(const Arguments &arguments, Output &out)
{
    const Curve &curve = arguments.curve();
    const Integer &key = arguments.integer("--key");
    const Result<Integer> shared = ecdhSharedSecret(curve, key, arguments.point("--peer"));
    if (!shared)
        return out.error(culprit(curve, key, "--peer"), shared.error());
    out.number("shared", *shared);
    return kSuccess;
}

int signMessage(const Arguments &arguments, Output &out)
{
    const Curve &curve = arguments.curve();
    const Integer &key = arguments.integer("--key");
    SignOptions options;
    options.lowS = arguments.has("--low-s");
    if (arguments.has("--nonce") && arguments.has("--rfc6979"))
        return out.error("--nonce", "cannot be given together with --rfc6979");
    if (arguments.has("--rfc6979"))
        options.source = NonceSource::Deterministic;
    if (arguments.has("--nonce")) {
        options.source = NonceSource::Given;
        options.nonce = arguments.integer("--nonce");
    }
    const std::optional<std::string> message = messageBytes(arguments, out);
    if (!message)
        return kBadInput;
    const Result<Signing> signing = sign(curve, key, *message, options);
    if (!signing)
        return out.error(culprit(curve, key, "--nonce"), signing.error());
    out.number("hash", signing->hash);
    out.number("r", signing->signature.r);
    out.number("s", signing->signature.s);
    return kSuccess;
}

int verifySignature(const Arguments &arguments, Output &out)
{
    const Curve &curve = arguments.curve();
    const Signature signature{arguments.integer("--r"), arguments.integer("--s")};
    const std::optional<std::string> message = messageBytes(arguments, out);
    if (!message)
        return kBadInput;
    const Result<Verification> verification = verify(curve, arguments.point("--public"), *message, signature);
    if (!verification)
        return out.error(curve.supportsKeys() ? "--public" : "--curve", verification.error());
    // Standard ECDSA takes s and n − s alike; Bitcoin's rule takes only the lower one.
    if (verification->valid && arguments.has("--low-s") && 2 * signature.s > curve.n()) {
        out.line("valid", "no");
        out.line("reason", "s is above n/2, a high s, which --low-s refuses");
        return kVerificationFailed;
    }
    out.line("valid", verification->valid ? "yes" : "no");
    return verification->valid ? kSuccess : kVerificationFailed;
}

const Option kKeyOption{"--key", "K", "the private key, in [1, n − 1]", true, OptionKind::Integer};

// The options of a verb with the message options after the first ones.
std::vector<Option> withMessage(std::vector<Option> first, const std::vector<Option> &rest)
{
    for (const Option &option : messageOptions())
        first.push_back(option);
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

} // namespace

std::vector<Verb> keyVerbs()
{
    return {
        {"keygen", "a random private key from the system's generator, and its public key x, y",
         {curveOption()}, keygen},
        {"ecdh", "the shared secret: the x-coordinate of K·peer",
         {curveOption(), kKeyOption, {"--peer", "X,Y", "the other side's public key", true, OptionKind::Point}},
         ecdh},
        {"sign", "an ECDSA signature r, s of the message, with the hash as the integer ECDSA uses",
         withMessage({curveOption(), kKeyOption},
                     {{"--nonce", "K", "the nonce k, in [1, n − 1] (default: a random one)", false, OptionKind::Integer},
                      {"--rfc6979", "", "the deterministic nonce of RFC 6979 instead of a random one", false,
                       OptionKind::Flag},
                      {"--low-s", "", "replace s by n − s when s > n/2", false, OptionKind::Flag}}),
         signMessage},
        {"verify", "whether r, s is a valid signature of the message: valid: yes (exit 0) or no (exit 1)",
         withMessage({curveOption(), {"--public", "X,Y", "the signer's public key", true, OptionKind::Point}},
                     {{"--r", "R", "the signature's r", true, OptionKind::Integer},
                      {"--s", "S", "the signature's s", true, OptionKind::Integer},
                      {"--low-s", "", "refuse a high s (s > n/2), as Bitcoin does; without it both s and n − s verify",
                       false, OptionKind::Flag}}),
         verifySignature},
    };
}

} // namespace calc
