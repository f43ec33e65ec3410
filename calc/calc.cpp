#include "calc.h"

#include "namedcurves.h"
#include "verbs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <ostream>

namespace calc {

using namespace bigcurve;

namespace {

const char kProgram[] = "kelvane-calc";
// The name errors and help give: kelvane-rho runs dlog under its own.
const char *programName = kProgram;

std::vector<Verb> allVerbs()
{
    std::vector<Verb> verbs;
    for (const std::vector<Verb> &group : {curveVerbs(), keyVerbs(), attackVerbs(), modernVerbs(), weaknessVerbs()})
        verbs.insert(verbs.end(), group.begin(), group.end());
    return verbs;
}

const Option kDecimalOption{"--dec", "", "print numbers in decimal instead of lower-case hex", false};

std::string synopsis(const Verb &verb)
{
    std::string text = std::string(programName) + " " + verb.name;
    for (const Option &option : verb.options) {
        std::string part = option.name + (option.valueName.empty() ? "" : " " + option.valueName);
        text += " " + (option.required ? part : "[" + part + "]");
    }
    return text + " [--dec]";
}

// One option of the help: its name and value, then what it does, in a column of their own.
void printOptionLine(const std::string &left, const std::string &help, std::ostream &out)
{
    constexpr std::size_t kColumn = 21;
    out << "      " << left << std::string(left.size() < kColumn ? kColumn - left.size() : 1, ' ') << help << "\n";
}

void printVerbHelp(const Verb &verb, std::ostream &out)
{
    out << synopsis(verb) << "\n    " << verb.summary << "\n";
    for (const Option &option : verb.options)
        printOptionLine(option.name + (option.valueName.empty() ? "" : " " + option.valueName), option.help, out);
}

void printHelp(const std::vector<Verb> &verbs, std::ostream &out)
{
    out << "Usage: " << kProgram << " VERB OPTIONS\n"
        << "Elliptic-curve arithmetic on the standard curves and on curves of your own,\n"
        << "and the discrete-log attacks on small curves.\n"
        << "Each result is a line \"name: value\".\n\nVerbs:\n";
    for (const Verb &verb : verbs) {
        printVerbHelp(verb, out);
        out << "\n";
    }
    out << "Common options:\n";
    printOptionLine(kDecimalOption.name, kDecimalOption.help, out);
    printOptionLine("--help", "this text; after a verb, that verb's part of it", out);
    out << "\nNumbers are decimal, or hex after 0x (0x1f). A point is X,Y; add, double and\n"
        << "mul also take infinity. A curve is the name of a standard one,\n   ";
    for (CurveId id : namedCurveIds())
        out << " " << curveName(id);
    out << "\nor p,a,b for y^2 = x^3 + ax + b over F_p, or p,a,b,gx,gy with a base point G\n"
        << "(its order n is found when p has at most 64 bits). Keys, ECDH and ECDSA need G of\n"
        << "known prime order n. ECDSA hashes with SHA-256, SHA-224 on P-224, SHA-384 on the\n"
        << "384-bit curves and SHA-512 on P-521 and brainpoolP512r1. A message is --message TEXT,\n"
        << "--message-hex HEX (bytes, two hex digits each) or --message-file FILE. verify accepts\n"
        << "a high s (s > n/2), as standard ECDSA does: s and n - s both verify; --low-s refuses\n"
        << "it, as Bitcoin does.\n\n"
        << "count and order take curves over p of at most 100 bits (past 64 on every core);\n"
        << "dlog takes them up to 192 bits with Pollard rho and with bsgs, which refuses what\n"
        << "its memory cannot finish (brute force up to 64), and the Certicom challenges\n"
        << "by name: ECCp-79, ECCp-89, ECCp-97, ECCp-109, ECCp-131 and secp112r1, the curve of\n"
        << "the 112-bit record (P = G; Q is the published one where there is one). mkcurve makes\n"
        << "such a curve with a secret to find. dlog's steps are the group operations its\n"
        << "method took; it reports a Q outside the subgroup of P (rho after many times the\n"
        << "expected work). With --checkpoint FILE a run keeps its distinguished points in FILE\n"
        << "and the same command resumes it; kelvane-rho runs it across machines with MPI,\n"
        << "as mpirun -np N --hostfile FILE kelvane-rho or dlog --mpi N --hostfile FILE.\n\n"
        << "x25519, x448 and the ed25519 and ed448 verbs work on Curve25519 and Curve448\n"
        << "(RFC 7748, RFC 8032). Their keys, u-coordinates and signatures are byte strings\n"
        << "in hex, little-endian, exactly as the RFCs and OpenSSL's raw keys write them;\n"
        << "--dec does not change them. Ed448 takes a context as a message is taken\n"
        << "(--context, --context-hex).\n"
        << "ed25519-verify and ed448-verify exit as verify does.\n\n"
        << "ph, invalid-curve, nonce-reuse, hnp, smart and mov are the attacks on weak curves\n"
        << "and careless implementations; mkcurve --smooth, --weak-twist, --anomalous and\n"
        << "--supersingular make curves for them, and biased-signatures signatures for hnp.\n"
        << "A recovered key prints as private:, a logarithm as k:.\n\n"
        << "Exit status: 0 on success, 1 when verify finds the signature invalid or an\n"
        << "attack does not find the key (private: not found, and the reason),\n"
        << "2 for bad input or results that cannot be written (with a one-line error on stderr),\n"
        << "3 when dlog stopped before it found k (--stop-after, Ctrl+C).\n";
}

// A control character typed into an argument (a newline from a script's variable, an escape)
// is shown as an escape of its own, so the error stays one line and the terminal shows it
// as typed: \n, \t, \r, \x1b; C1 controls too, which UTF-8 writes as C2 80 to C2 9F.
std::string visible(const std::string &text)
{
    static const char digits[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xc2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xe0) == 0x80;
        if (byte >= 0x20 && byte != 0x7f && !c1) {
            shown += text[i];
            continue;
        }
        const unsigned code = c1 ? static_cast<unsigned char>(text[++i]) : byte;
        switch (code) {
        case '\n': shown += "\\n"; break;
        case '\t': shown += "\\t"; break;
        case '\r': shown += "\\r"; break;
        default:
            shown += "\\x";
            shown += digits[code >> 4];
            shown += digits[code & 0xf];
        }
    }
    return shown;
}

int failure(std::ostream &err, const std::string &message)
{
    err << programName << ": " << visible(message) << "\n";
    return kBadInput;
}

int usageError(std::ostream &err, const std::string &message)
{
    return failure(err, message + " (see " + std::string(programName) + " --help)");
}

// Output that does not arrive (a full disk, a closed pipe) is a failure, not a success: a key
// pair lost on its way to a file must not end with status 0.
int finishOutput(std::ostream &out, std::ostream &err, int status)
{
    out.flush();
    if (out)
        return status;
    const int reason = errno;
    return failure(err, std::string("cannot write the results to standard output") +
                            (reason ? std::string(": ") + std::strerror(reason) : std::string()));
}

const Option *findOption(const Verb &verb, const std::string &name)
{
    const auto found = std::find_if(verb.options.begin(), verb.options.end(),
                                    [&](const Option &option) { return option.name == name; });
    return found == verb.options.end() ? nullptr : &*found;
}

} // namespace

namespace {

int runVerbs(const std::vector<Verb> &verbs, const std::vector<std::string> &arguments, std::ostream &out,
             std::ostream &err)
{
    if (arguments.empty())
        return usageError(err, "no verb given");
    errno = 0;
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        printHelp(verbs, out);
        return finishOutput(out, err, kSuccess);
    }
    const auto verb = std::find_if(verbs.begin(), verbs.end(), [&](const Verb &v) { return v.name == arguments[0]; });
    if (verb == verbs.end())
        return usageError(err, "unknown verb \"" + arguments[0] + "\"");

    std::map<std::string, std::string> raw;
    NumberBase base = NumberBase::Hex;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool inlineValue = false;
        if (const std::size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            inlineValue = true;
        }
        if (name == "--help" || name == "-h") {
            printVerbHelp(*verb, out);
            return finishOutput(out, err, kSuccess);
        }
        if (name == kDecimalOption.name && !inlineValue) {
            base = NumberBase::Decimal;
            continue;
        }
        const Option *option = findOption(*verb, name);
        if (!option)
            return usageError(err, verb->name + " takes no " + (name.rfind("-", 0) == 0 ? "option " : "argument ")
                                       + "\"" + name + "\"");
        if (raw.count(name))
            return usageError(err, name + " is given twice");
        if (option->valueName.empty()) {
            if (inlineValue)
                return usageError(err, name + " takes no value");
        } else if (!inlineValue) {
            if (i + 1 >= arguments.size())
                return usageError(err, name + " needs a value " + option->valueName);
            value = arguments[++i];
        }
        raw[name] = value;
    }
    for (const Option &option : verb->options) {
        if (option.required && !raw.count(option.name))
            return usageError(err, verb->name + " needs " + option.name + " " + option.valueName);
    }

    Arguments parsed;
    if (const std::optional<std::string> problem = parsed.parse(verb->options, raw))
        return failure(err, *problem);
    Output output(base);
    const int status = verb->run(parsed, output);
    if (status == kBadInput)
        return failure(err, output.errorMessage());
    for (const std::string &line : output.lines())
        out << line << "\n";
    return finishOutput(out, err, status);
}

} // namespace

int runCalc(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err)
{
    return runVerbs(allVerbs(), arguments, out, err);
}

int runDlog(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err, const RhoRunner &runner,
            const char *program)
{
    setKeptRhoRunner(runner);
    programName = program;
    std::vector<std::string> withVerb{"dlog"};
    withVerb.insert(withVerb.end(), arguments.begin(), arguments.end());
    const int status = runVerbs(attackVerbs(), withVerb, out, err);
    setKeptRhoRunner({});
    programName = kProgram;
    return status;
}

} // namespace calc
