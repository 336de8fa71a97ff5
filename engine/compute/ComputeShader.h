#pragma once
// A compute program: named kernels run over 1-D dispatches of thread groups, with structured
// buffers bound per kernel and named parameters (int, float, bool, 4-vector) shared by its kernels.
//
// The stand-in runs on the CPU. A program is built into the app: its kernels are C++ functions
// defined under the program's name (`Define`), and a scene names the program as an asset whose
// file name is that name ("compute/PBDClothSolver.compute"). A dispatch runs its kernel's threads
// one after another, so what the GPU form accumulates with atomic adds is a plain sum here.
// A kernel reads its parameters and buffers first (`ComputeDispatch`); a parameter never set, a
// buffer not bound, of another element size or shorter than the kernel needs stops the dispatch
// before it writes anything, with an error line that names the program, the kernel and the fault.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/compute/ComputeBuffer.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

// What stops a dispatch: thrown by a ComputeDispatch look-up, caught by ComputeShader::Dispatch.
struct ComputeFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ComputeDispatch;
using ComputeKernel = std::function<void(const ComputeDispatch&)>;

// A program's definition: threads per group (the same for every kernel) and its kernels by name.
struct ComputeProgram {
    int threadGroupSize = 8;
    std::vector<std::pair<std::string, ComputeKernel>> kernels;
};

class ComputeShader : public Asset {
  public:
    using Value = std::variant<int, float, bool, Vector4>;

    // Makes a program known by name (a second definition replaces the first).
    static void Define(const std::string& programName, ComputeProgram program);
    static bool IsDefined(const std::string& programName);
    // A fresh program of that definition; one with no kernels and an error line when none is defined.
    static std::shared_ptr<ComputeShader> Create(const std::string& programName);

    // The kernel's index, or -1 with an error line when the program has none of that name.
    int FindKernel(const std::string& kernelName) const;
    bool HasKernel(const std::string& kernelName) const;
    int kernelCount() const { return static_cast<int>(kernels_.size()); }
    // Threads per group of the kernel (y and z are 1); all 0 for an index that names no kernel.
    void GetKernelThreadGroupSizes(int kernel, unsigned& x, unsigned& y, unsigned& z) const;

    // Binds a buffer to a kernel under the name the kernel reads it by.
    void SetBuffer(int kernel, const std::string& name, std::shared_ptr<ComputeBuffer> buffer);
    void SetInt(const std::string& name, int value) { params_[name] = value; }
    void SetFloat(const std::string& name, float value) { params_[name] = value; }
    void SetBool(const std::string& name, bool value) { params_[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { params_[name] = value; }

    // Runs groupsX x the group size threads of the kernel. Groups in y or z other than 1, a negative
    // count or an index that names no kernel are refused with an error line. False when the
    // dispatch did not run (or stopped on a fault).
    bool Dispatch(int kernel, int groupsX, int groupsY = 1, int groupsZ = 1);

    // Dispatches run so far, of every kernel or of one (a test's and a benchmark's count).
    long long dispatchCount() const { return dispatches_; }
    long long DispatchCount(int kernel) const {
        return kernel >= 0 && kernel < kernelCount() ? kernels_[kernel].dispatches : 0;
    }

  private:
    friend class ComputeDispatch;
    struct Kernel {
        std::string name;
        ComputeKernel run;
        std::map<std::string, std::shared_ptr<ComputeBuffer>> buffers;
        long long dispatches = 0;
    };
    std::string Where(int kernel) const;
    int threadGroupSize_ = 8;
    std::vector<Kernel> kernels_;
    std::map<std::string, Value> params_;
    long long dispatches_ = 0;
};

// One dispatch as its kernel sees it.
class ComputeDispatch {
  public:
    // Threads launched: groups x group size. A kernel ignores the ids at or past its element count.
    int threadCount() const { return threads_; }

    int Int(const std::string& name) const { return Param<int>(name, "an int"); }
    float Float(const std::string& name) const { return Param<float>(name, "a float"); }
    bool Bool(const std::string& name) const { return Param<bool>(name, "a bool"); }
    Vector4 Vector(const std::string& name) const { return Param<Vector4>(name, "a vector"); }

    // The elements of the buffer bound under `name`, which must hold at least `atLeast` of them.
    template <class T>
    std::span<T> Buffer(const std::string& name, int atLeast) const {
        ComputeBuffer& b = Bound(name, sizeof(T), atLeast);
        return b.Elements<T>();
    }

  private:
    friend class ComputeShader;
    ComputeDispatch(const ComputeShader& shader, int kernel, int threads)
        : shader_(shader), kernel_(kernel), threads_(threads) {}
    template <class T>
    T Param(const std::string& name, const char* kind) const {
        const ComputeShader::Value& v = Lookup(name);
        if (const T* p = std::get_if<T>(&v)) return *p;
        throw ComputeFault("parameter '" + name + "' is not " + kind);
    }
    const ComputeShader::Value& Lookup(const std::string& name) const;
    ComputeBuffer& Bound(const std::string& name, size_t elementSize, int atLeast) const;

    const ComputeShader& shader_;
    int kernel_;
    int threads_;
};

}  // namespace engine
