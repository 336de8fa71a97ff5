/*
 * Holds a table of program definitions by name and runs their kernels on the CPU. Create copies a
 * definition into a shader, callers bind buffers and parameters by name, and Dispatch hands the
 * kernel a ComputeDispatch through which it looks them up. A failed look-up throws a ComputeFault,
 * which Dispatch turns into an error line and a false result.
 */
#include "engine/compute/ComputeShader.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

namespace {
// A function-local static is built on first use, so Define works even when called while other
// files' statics are being initialised.
std::unordered_map<std::string, ComputeProgram>& Programs() {
    static std::unordered_map<std::string, ComputeProgram> programs;
    return programs;
}
}  // namespace

void ComputeShader::Define(const std::string& programName, ComputeProgram program) {
    Programs()[programName] = std::move(program);
}

bool ComputeShader::IsDefined(const std::string& programName) { return Programs().contains(programName); }

std::shared_ptr<ComputeShader> ComputeShader::Create(const std::string& programName) {
    auto shader = std::make_shared<ComputeShader>();
    shader->name = programName;
    auto it = Programs().find(programName);
    if (it == Programs().end()) {
        Log::Error("compute program '" + programName + "' is not built into this app; it has no kernels");
        return shader;
    }
    shader->threadGroupSize_ = it->second.threadGroupSize;
    // Kernels are copied in definition order, which fixes their indices. A later Define of the
    // same name leaves shaders already created as they were.
    for (const auto& [kernelName, run] : it->second.kernels) shader->kernels_.push_back({kernelName, run, {}});
    return shader;
}

int ComputeShader::FindKernel(const std::string& kernelName) const {
    for (size_t i = 0; i < kernels_.size(); ++i)
        if (kernels_[i].name == kernelName) return static_cast<int>(i);
    Log::Error("compute program '" + name + "' has no kernel '" + kernelName + "'");
    return -1;
}

// Unlike FindKernel it logs nothing, so it suits asking whether a kernel exists.
bool ComputeShader::HasKernel(const std::string& kernelName) const {
    for (const Kernel& k : kernels_)
        if (k.name == kernelName) return true;
    return false;
}

void ComputeShader::GetKernelThreadGroupSizes(int kernel, unsigned& x, unsigned& y, unsigned& z) const {
    bool known = kernel >= 0 && kernel < kernelCount();
    x = known ? static_cast<unsigned>(threadGroupSize_) : 0;
    y = z = known ? 1 : 0;
}

// Accepts an index out of range and prints it as a number, so the error paths can call it before
// any kernel is known to exist.
std::string ComputeShader::Where(int kernel) const {
    std::string k = kernel >= 0 && kernel < kernelCount() ? "kernel '" + kernels_[kernel].name + "'"
                                                          : "kernel " + std::to_string(kernel);
    return "compute program '" + name + "', " + k;
}

void ComputeShader::SetBuffer(int kernel, const std::string& bufferName, std::shared_ptr<ComputeBuffer> buffer) {
    if (kernel < 0 || kernel >= kernelCount()) {
        Log::Error(Where(kernel) + ": no such kernel to bind buffer '" + bufferName + "' to");
        return;
    }
    // Binding the same name again replaces the earlier buffer. A null pointer is stored too, and
    // Bound later reports it as not bound.
    kernels_[kernel].buffers[bufferName] = std::move(buffer);
}

bool ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    if (kernel < 0 || kernel >= kernelCount()) {
        Log::Error(Where(kernel) + ": no such kernel to dispatch");
        return false;
    }
    // Zero groups in x pass this test: the kernel still runs, with a thread count of 0.
    if (groupsX < 0 || groupsY != 1 || groupsZ != 1) {
        Log::Error(Where(kernel) + ": dispatch of " + std::to_string(groupsX) + " x " + std::to_string(groupsY) +
                   " x " + std::to_string(groupsZ) + " groups refused; dispatches are 1-D");
        return false;
    }
    // Counted before the kernel runs, so a dispatch stopped by a fault is in both counts, while
    // one refused above is in neither.
    ++dispatches_;
    ++kernels_[kernel].dispatches;
    // The kernel gets threads, not groups: 3 groups of 8 give a threadCount of 24.
    ComputeDispatch d(*this, kernel, groupsX * threadGroupSize_);
    try {
        kernels_[kernel].run(d);
    } catch (const ComputeFault& fault) {
        // Only ComputeFault is caught; an exception of another type leaves Dispatch.
        Log::Error(Where(kernel) + ": " + fault.what() + "; the dispatch did nothing");
        return false;
    }
    return true;
}

const ComputeShader::Value& ComputeDispatch::Lookup(const std::string& paramName) const {
    auto it = shader_.params_.find(paramName);
    if (it == shader_.params_.end()) throw ComputeFault("parameter '" + paramName + "' was never set");
    return it->second;
}

// Checks binding, release, element size and length in that order, so the error names the first
// cause. Elements would answer a released buffer or a wrong size with an empty span; throwing here
// stops the kernel instead. For example, a buffer of 64 elements asked for at least 100 throws.
ComputeBuffer& ComputeDispatch::Bound(const std::string& bufferName, size_t elementSize, int atLeast) const {
    const auto& buffers = shader_.kernels_[kernel_].buffers;
    auto it = buffers.find(bufferName);
    if (it == buffers.end() || !it->second) throw ComputeFault("buffer '" + bufferName + "' is not bound");
    ComputeBuffer& b = *it->second;
    if (!b.IsValid()) throw ComputeFault("buffer '" + bufferName + "' was released");
    if (static_cast<size_t>(b.stride()) != elementSize)
        throw ComputeFault("buffer '" + bufferName + "' holds elements of " + std::to_string(b.stride()) +
                           " bytes, the kernel reads " + std::to_string(elementSize));
    if (b.count() < atLeast)
        throw ComputeFault("buffer '" + bufferName + "' holds " + std::to_string(b.count()) +
                           " elements, the kernel needs " + std::to_string(atLeast));
    return b;
}

}  // namespace engine
