#pragma once
// The faults a hostile or broken server can throw at the app, and the record of what each road of
// the app showed under each of them. The record is written as a Markdown table when the binary
// ends, to the file named by $QUILLET_HOSTILE_MATRIX (docs/hostile-matrix.md in the source tree
// is made that way: QUILLET_HOSTILE_MATRIX=docs/hostile-matrix.md build/bin/hostile_tests).
#include <map>
#include <string>
#include <vector>

namespace hostile {

enum class FaultClass {
    Failure,  // no usable reply: an error status, a broken or dropped transfer, a time-out, a refused
              // certificate
    Junk,     // status 200 with a body that is not what was asked for
};

struct Fault {
    std::string name;  // for the matrix
    // A fault kind of the server ("status:503", "html"...); "cert", "impostor" and "delay" are special.
    std::string kind;
    FaultClass cls = FaultClass::Failure;
    // Run on every road; otherwise only on the roads that name the kind in their `extraFaults`.
    bool everyRoad = true;
    // The rule for the road's endpoint, `delayMs` standing for a wait past the road's time-out.
    std::string Rule(const std::string& endpoint, int delayMs) const;
    // The requests go to a TLS listener whose key is not the pinned one: "cert" is the server's own
    // listener with another pin in the build (a certificate the client does not trust either),
    // "impostor" a listener whose certificate the client trusts, from an authority of its own.
    bool IsCertificate() const { return kind == "cert" || kind == "impostor"; }
    // The road's requests go to a TLS listener: the certificate faults, and a redirect from the pinned
    // host to plain http (the right pin, the fault on the road's endpoint).
    bool OnTls() const { return IsCertificate() || kind == "redirect-http"; }
};

// Every fault, in matrix order.
const std::vector<Fault>& Faults();

struct Outcome {
    std::string seen;      // what the student saw at the end of the run
    std::string expected;  // what the road should show
    bool matches =
        false;  // seen is the expected message (or begins with it, for messages with a server's detail)
    bool frameRuns = false;
    bool retryWorks = false;
    std::string files;  // "whole", or what was found half-written
    bool Passed() const { return matches && frameRuns && retryWorks && files == "whole"; }
};

class Matrix {
  public:
    static void Record(const std::string& road, const std::string& fault, const Outcome& outcome);
    // Declares a road (in matrix order) with a line on what it covers.
    static void Road(const std::string& road, const std::string& about);
    static std::string Markdown();
    static void WriteIfAsked();
};

}  // namespace hostile
