// The compute stand-in: kernels by name over 1-D dispatches, buffers and parameters by name, and a
// read-back of what the kernels wrote; a fault of the caller's is an error line and no write.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/compute/ComputeShader.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::ComputeBuffer;
using engine::ComputeDispatch;
using engine::ComputeShader;

// Three packed floats make 12 bytes, the element size the particle buffer is created with. A
// buffer whose element size differs from the type a kernel reads is refused, so a field added here
// needs the same change where that buffer is made.
struct Particle {
    float x, y, z;
};

// "Scale": each of "count" values times "factor"; "Sum": every value added into element 0 of
// "total", as a GPU program would with atomic adds; "Offset": moves particles by "delta".
void DefineTestProgram() {
    engine::ComputeProgram p;
    // Thread count is groups times this size: 3 groups give 12 threads, ids 0 to 11.
    p.threadGroupSize = 4;
    p.kernels.emplace_back("Scale", [](const ComputeDispatch& d) {
        int n = d.Int("count");
        float f = d.Float("factor");
        auto values = d.Buffer<float>("values", n);
        // Both bounds matter. Whole groups can give more threads than values, as with 12 threads
        // over 10 values, and without the test on n ids 10 and 11 would write past the end.
        for (int id = 0; id < d.threadCount() && id < n; ++id) values[id] *= f;
    });
    p.kernels.emplace_back("Sum", [](const ComputeDispatch& d) {
        int n = d.Int("count");
        auto values = d.Buffer<float>("values", n);
        auto total = d.Buffer<int>("total", 1);
        // Each float is cut to an int before it is added, so fractions would be lost value by
        // value, not once at the end.
        for (int id = 0; id < d.threadCount() && id < n; ++id) total[0] += static_cast<int>(values[id]);
    });
    p.kernels.emplace_back("Offset", [](const ComputeDispatch& d) {
        int n = d.Int("count");
        engine::Vector4 delta = d.Vector("delta");
        bool on = d.Bool("on");
        auto ps = d.Buffer<Particle>("particles", n);
        for (int id = 0; id < d.threadCount() && id < n; ++id)
            if (on) ps[id] = {ps[id].x + delta.x, ps[id].y + delta.y, ps[id].z + delta.z};
    });
    // The program has to be defined before a shader is loaded or created under its name, which is
    // why SetUp calls this function first.
    ComputeShader::Define("TestProgram", p);
}

struct Compute : ::testing::Test {
    engine::testkit::TestWorld world;
    std::shared_ptr<ComputeShader> shader;
    void SetUp() override {
        DefineTestProgram();
        // The program is looked up by the file's stem, so "compute/TestProgram.compute" finds the
        // one defined as "TestProgram".
        shader = engine::Assets::Load<ComputeShader>("compute/TestProgram.compute");
        ASSERT_TRUE(shader);
    }
};

TEST_F(Compute, KernelsRunOverWholeGroupsAndReadBackWhatTheyWrote) {
    // 10 values in 3 groups of 4: the two threads past the end touch nothing.
    auto values = std::make_shared<ComputeBuffer>(10, 4);
    std::vector<float> in{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_TRUE(values->SetData(in));
    int scale = shader->FindKernel("Scale");
    unsigned x, y, z;
    shader->GetKernelThreadGroupSizes(scale, x, y, z);
    EXPECT_EQ(x, 4u);
    EXPECT_EQ(y * z, 1u);
    // Buffers are bound to one kernel by its index, while the parameters below are set on the
    // shader for all its kernels. Sum therefore gets its own binding of "values" further down but
    // reuses "count".
    shader->SetBuffer(scale, "values", values);
    shader->SetInt("count", 10);
    shader->SetFloat("factor", 2);
    ASSERT_TRUE(shader->Dispatch(scale, 3));
    std::vector<float> out(10);
    ASSERT_TRUE(values->GetData(out));
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[i], 2.f * in[i]) << i;

    // Threads adding into one element meet in a plain sum.
    auto total = std::make_shared<ComputeBuffer>(1, 4);
    int sum = shader->FindKernel("Sum");
    shader->SetBuffer(sum, "values", values);
    shader->SetBuffer(sum, "total", total);
    ASSERT_TRUE(shader->Dispatch(sum, 3));
    std::vector<int> t(1);
    total->GetData(t);
    // Scale has already doubled the values in place, so the sum is 2 * (1 + ... + 10) = 110 and
    // not 55.
    EXPECT_EQ(t[0], 110);

    // Records of three floats, a vector and a bool parameter.
    auto ps = std::make_shared<ComputeBuffer>(2, 12);
    ps->SetData(std::vector<Particle>{{0, 0, 0}, {1, 1, 1}});
    int offset = shader->FindKernel("Offset");
    shader->SetBuffer(offset, "particles", ps);
    // This replaces the 10 left from the earlier kernels. With the old count the two-element
    // particle buffer would be too short and the dispatch would be refused.
    shader->SetInt("count", 2);
    shader->SetVector("delta", {0.5f, -1, 2, 0});
    shader->SetBool("on", true);
    ASSERT_TRUE(shader->Dispatch(offset, 1));
    std::vector<Particle> back(2);
    ps->GetData(back);
    // Particle 1 starts at (1, 1, 1) and moves by (0.5, -1, 2), which gives (1.5, 0, 3). The
    // fourth component of the vector is not used by the kernel.
    EXPECT_FLOAT_EQ(back[1].x, 1.5f);
    EXPECT_FLOAT_EQ(back[1].y, 0.f);
    EXPECT_FLOAT_EQ(back[1].z, 3.f);
    // One count covers the dispatches of all three kernels; the other is kept for each kernel.
    EXPECT_EQ(shader->dispatchCount(), 3);
    EXPECT_EQ(shader->DispatchCount(sum), 1);
}

// Each fault stops the dispatch before any write, with a line that names the kernel and the fault.
TEST_F(Compute, AFaultyDispatchSaysWhyAndWritesNothing) {
    struct Case {
        const char* what;
        // The buffer pointer comes by reference so that a case can put another buffer in its
        // place. The loop has bound a valid one before this runs, and a case spoils just one thing
        // about it or about the parameters.
        std::function<void(ComputeShader&, int kernel, std::shared_ptr<ComputeBuffer>&)> arrange;
        int groupsY;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"a parameter never set", [](ComputeShader& s, int, auto&) { s.SetInt("count", 4); }, 1,
         "kernel 'Scale': parameter 'factor' was never set"},
        {"a parameter of another type",
         [](ComputeShader& s, int, auto&) {
             s.SetInt("count", 4);
             // An int is not converted when the kernel asks for a float, even though the value 2
             // would fit.
             s.SetInt("factor", 2);
         },
         1, "parameter 'factor' is not a float"},
        {"a buffer not bound",
         [](ComputeShader& s, int k, auto&) {
             s.SetInt("count", 4);
             s.SetFloat("factor", 2);
             s.SetBuffer(k, "values", nullptr);
         },
         1, "buffer 'values' is not bound"},
        {"a buffer too short",
         [](ComputeShader& s, int, auto&) {
             // One group of 4 threads would touch just the 4 elements there are. The refusal comes
             // from the length the kernel asks for, not from an index it reaches.
             s.SetInt("count", 5);
             s.SetFloat("factor", 2);
         },
         1, "buffer 'values' holds 4 elements, the kernel needs 5"},
        {"a buffer of another element size",
         [](ComputeShader& s, int k, auto& b) {
             s.SetInt("count", 4);
             s.SetFloat("factor", 2);
             // The element count still fits, so the size of 8 bytes against a float's 4 is the one
             // fault.
             b = std::make_shared<ComputeBuffer>(4, 8);
             s.SetBuffer(k, "values", b);
         },
         1, "buffer 'values' holds elements of 8 bytes, the kernel reads 4"},
        {"a released buffer",
         [](ComputeShader& s, int, auto& b) {
             s.SetInt("count", 4);
             s.SetFloat("factor", 2);
             b->Release();
         },
         1, "buffer 'values' was released"},
        {"a 2-D dispatch",
         [](ComputeShader& s, int, auto&) {
             s.SetInt("count", 4);
             s.SetFloat("factor", 2);
         },
         2, "dispatches are 1-D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new shader for each case keeps parameters set by an earlier case from leaking in;
        // otherwise "factor" would already be set where it must be missing.
        auto fresh = ComputeShader::Create("TestProgram");
        int k = fresh->FindKernel("Scale");
        auto values = std::make_shared<ComputeBuffer>(4, 4);
        std::vector<float> in{1, 2, 3, 4};
        values->SetData(in);
        fresh->SetBuffer(k, "values", values);
        // Holds the first buffer even when the case swaps in another, so its contents can be
        // checked after the refused dispatch.
        auto kept = values;
        c.arrange(*fresh, k, values);
        // Cleared after arranging, so the expected line can come from the dispatch alone.
        world.log().Clear();
        EXPECT_FALSE(fresh->Dispatch(k, 1, c.groupsY));
        EXPECT_TRUE(world.log().Contains(c.line)) << (world.log().Lines().empty() ? "" : world.log().Lines()[0]);
        // A released buffer has nothing to read back, so that case skips the comparison.
        if (kept->IsValid()) {
            std::vector<float> out(4);
            kept->GetData(out);
            EXPECT_EQ(out, in);
        }
    }
}

TEST_F(Compute, AMissingKernelOrProgramIsNamedAndNothingRuns) {
    EXPECT_EQ(shader->FindKernel("Smooth"), -1);
    EXPECT_TRUE(world.log().Contains("compute program 'TestProgram' has no kernel 'Smooth'"));
    // The -1 that FindKernel gives for an unknown name can be passed straight on: Dispatch refuses
    // it with a line and returns false.
    EXPECT_FALSE(shader->Dispatch(-1, 1));
    EXPECT_TRUE(world.log().Contains("kernel -1: no such kernel to dispatch"));

    auto missing = engine::Assets::Load<ComputeShader>("compute/NoSuchProgram.compute");
    // Loading an unknown program still gives a shader, one without kernels, so callers learn of
    // the problem from the log or from kernelCount() and not from a null pointer.
    ASSERT_TRUE(missing);
    EXPECT_TRUE(world.log().Contains("compute program 'NoSuchProgram' is not built into this app"));
    EXPECT_EQ(missing->kernelCount(), 0);
    EXPECT_EQ(missing->FindKernel("Scale"), -1);
}

TEST_F(Compute, DataOfAnotherShapeIsRefusedAndTheBufferKeepsItsContents) {
    ComputeBuffer b(3, 4);
    std::vector<float> in{1, 2, 3};
    ASSERT_TRUE(b.SetData(in));
    EXPECT_FALSE(b.SetData(std::vector<float>{1, 2, 3, 4}));
    EXPECT_TRUE(world.log().Contains("SetData of 4 elements on a buffer of 3 elements of 4 bytes"));
    EXPECT_FALSE(b.SetData(std::vector<double>{9, 9}));
    EXPECT_TRUE(world.log().Contains("SetData with elements of 8 bytes"));
    // The -1 filling would show even a partial write by the refused read.
    std::vector<float> big(5, -1);
    EXPECT_FALSE(b.GetData(big));
    EXPECT_EQ(big, std::vector<float>(5, -1));
    std::vector<float> out(3);
    ASSERT_TRUE(b.GetData(out));
    EXPECT_EQ(out, in);

    ComputeBuffer bad(-2, 4);
    // A negative count is logged and leaves an empty buffer; the constructor does not throw.
    EXPECT_EQ(bad.count(), 0);
    EXPECT_TRUE(world.log().Contains("compute buffer of -2 elements of 4 bytes cannot be made"));
}

}  // namespace
