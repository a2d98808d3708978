// Benchmarks of the solver, the reduction and whole redraws. Compare runs by these names.

#include "design.h"
#include "diagram.h"
#include "form1.h"
#include "framevalues.h"
#include "imagesurface.h"
#include "kepler.h"
#include "pi.h"
#include "pixels.h"
#include "redraw.h"
#include "setupapply.h"
#include "targetreporter.h"
#include "twips.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

const float kLabelTopCm = twips::toCm(design::control("Label1").top);

struct ControlInput {
    double M;
    double e;
};

// A fixed sample of what the controls can produce.
const std::vector<ControlInput>& controlSample() {
    static const std::vector<ControlInput> sample = [] {
        std::mt19937 rng(4711);
        std::uniform_int_distribution<int> ecc(0, 9999), time(0, 10000);
        std::vector<ControlInput> s;
        s.reserve(100'000);
        for (int i = 0; i < 100'000; ++i)
            s.push_back({time(rng) / 10000.0 * kPi * 2, design::eccentricity(ecc(rng))});
        return s;
    }();
    return sample;
}

void BM_KeplerSample(benchmark::State& state) {
    const auto& sample = controlSample();
    size_t i = 0;
    for (auto _ : state) {
        const ControlInput& in = sample[i];
        benchmark::DoNotOptimize(Kepler(in.M, in.e));
        i = i + 1 == sample.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeplerSample);

// The worst overshoot of the control grid, then smaller ones.
constexpr double kLargeE[] = {5.27e7, 3.3e6, 1.0e5, 40.0};

void BM_ReduceLiteral(benchmark::State& state) {
    const double E = kLargeE[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(reduceLiteral(E));
    state.SetLabel("E = " + std::to_string(E));
}
BENCHMARK(BM_ReduceLiteral)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_ReduceFast(benchmark::State& state) {
    const double E = kLargeE[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(reduceFast(E));
    state.SetLabel("E = " + std::to_string(E));
}
BENCHMARK(BM_ReduceFast)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The window's start state: every option but the projection lines.
DisplayOptions startOptions() {
    const Toggle on{1, true};
    return {on, on, on, on, on, on, on, Toggle{0, true}};
}

void frame(benchmark::State& state, int eccentricity, int time, qreal dpr) {
    ImageSurface surface(dpr);
    OrbitState orbit;
    orbit.e = design::eccentricity(eccentricity);
    orbit.neueEllipse(kLabelTopCm);
    Redraw redraw(surface, orbit, ".");
    const DisplayOptions options = startOptions();
    for (auto _ : state)
        benchmark::DoNotOptimize(redraw.zeichnen(time, 10000, options));
}

void BM_FrameTypical(benchmark::State& state) {
    frame(state, 6000, 1000, 1.0);
}
void BM_FrameWorstCase(benchmark::State& state) {
    frame(state, 9998, 2, 1.0);
}
void BM_FrameHiDpi(benchmark::State& state) {
    frame(state, 6000, 1000, 2.0);
}
BENCHMARK(BM_FrameTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWorstCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameHiDpi)->Unit(benchmark::kMicrosecond);

constexpr double kDiagramE[] = {0.6, 0.9999};

// The diagram at the design's size, on an image surface (the picture box's size) that holds it.
Diagram sizedDiagram(Surface& surface) {
    const design::Size size = design::diagramSize();
    return Diagram(surface, static_cast<float>(size.width / kPixelsPerCm),
                   static_cast<float>(size.height / kPixelsPerCm));
}

// Sampling both curves, as when the eccentricity bar moves: every iteration a new e.
void BM_DiagramSampling(benchmark::State& state) {
    ImageSurface surface;
    Diagram diagram = sizedDiagram(surface);
    const double e = kDiagramE[state.range(0)];
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(diagram.curveNy(flip ? e : e - 1e-9).data());
        flip = !flip;
    }
    state.counters["points"] =
        static_cast<double>(diagram.curveE(e).size() + diagram.curveNy(e).size());
    state.SetLabel("e = " + std::to_string(e));
}
BENCHMARK(BM_DiagramSampling)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// One tick of the animation in the diagram: the curves are kept, the moment moves.
void BM_DiagramTick(benchmark::State& state) {
    ImageSurface surface;
    OrbitState orbit;
    orbit.e = kDiagramE[state.range(0)];
    orbit.neueEllipse(kLabelTopCm);
    Diagram diagram = sizedDiagram(surface);
    int time = 0;
    for (auto _ : state) {
        diagram.zeichnen(orbit.e, computeFrame(orbit, time, 10000));
        time = (time + 100) % 10000;
    }
    state.counters["samplings"] = diagram.samplings();
    state.SetLabel("e = " + std::to_string(orbit.e));
}
BENCHMARK(BM_DiagramTick)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// One tick of the running animation at the start state and speed, the figure alone and with
// the diagram open beside it (on a surface of its own): the time
// moves on, e stays, so the diagram draws only its points on the kept axes and curves.
void animationTick(benchmark::State& state, bool withDiagram) {
    ImageSurface figure, plot;
    OrbitState orbit;
    orbit.e = design::eccentricity(design::startValue(design::control("HScroll1")));
    orbit.neueEllipse(kLabelTopCm);
    Redraw redraw(figure, orbit, ".");
    Diagram diagram = sizedDiagram(plot);
    const DisplayOptions options = startOptions();
    const int speed = design::startValue(design::control("HScroll3"));
    const int timeMax = design::control("HScroll2").max;
    int time = design::startValue(design::control("HScroll2"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(redraw.zeichnen(time, timeMax, options));
        if (withDiagram)
            diagram.zeichnen(orbit.e, computeFrame(orbit, time, timeMax));
        time = (time + speed) % timeMax;
    }
}

void BM_Tick(benchmark::State& state) {
    animationTick(state, false);
}
void BM_TickWithDiagram(benchmark::State& state) {
    animationTick(state, true);
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickWithDiagram)->Unit(benchmark::kMicrosecond);

// Applying a whole set-up that changes every control, back and forth; the counter shows the
// redraws it cost, which should be one.
void BM_ApplySetup(benchmark::State& state) {
    ImageSurface surface;
    Form1 form(surface, ".");
    form.Form_Load();
    const SetupState a = parseSetup("e=0.9&M=100&speed=7&planet=0&circle=0&projection=1").state;
    const SetupState b = parseSetup("e=0.3&M=250&speed=70&angleM=0&planet2=0").state;
    const int before = form.redrawCount();
    bool flip = false;
    for (auto _ : state) {
        applySetup(form, flip ? a : b);
        flip = !flip;
    }
    state.counters["redraws_per_apply"] =
        double(form.redrawCount() - before) / double(state.iterations());
}
BENCHMARK(BM_ApplySetup)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    // Another output format asked for: Google Benchmark's own reporter, without the targets.
    bool console = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--benchmark_format=", 0) == 0 && arg != "--benchmark_format=console")
            console = false;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (console) {
        TargetReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
