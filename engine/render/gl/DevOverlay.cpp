/*
 * Sets up Dear ImGui on the window's context and draws a small panel of frame timings. Each Draw
 * pushes the newest frame time into the graph's history, then builds and renders one ImGui frame
 * from averaged numbers, so the text stays steady while the graph shows single frames.
 */
#include "engine/render/gl/DevOverlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>

namespace engine::gl {
namespace {

constexpr size_t kAveraged = 30;  // frames the numbers average over, so they can be read
constexpr float kMs = 1e-6f;      // milliseconds in a nanosecond

}  // namespace

DevOverlay::DevOverlay(SDL_Window* window, SDL_GLContext context) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing to keep: the overlay has a place of its own
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window, context);
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

DevOverlay::~DevOverlay() {
  // The backends go before the ImGui context, since they keep their state in it.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void DevOverlay::Draw(const FrameProfiler& profiler) {
  if (profiler.frameCount() == 0) return;
  // The rotation moves the oldest time to the end, where the newest overwrites it. One call adds
  // one entry, so the graph assumes one Draw per frame.
  std::rotate(frameMs_.begin(), frameMs_.begin() + 1, frameMs_.end());
  frameMs_.back() = static_cast<float>(profiler.Recent(0).total) * kMs;
  const FrameProfiler::Frame average = profiler.Average(kAveraged);
  const float frameMs = static_cast<float>(average.total) * kMs;

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(8, 8));
  ImGui::SetNextWindowBgAlpha(0.65f);
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                      ImGuiWindowFlags_AlwaysAutoResize |
                                      ImGuiWindowFlags_NoSavedSettings |
                                      ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
  ImGui::Begin("Frame", nullptr, kFlags);
  ImGui::Text("%.0f fps   %.2f ms a frame", frameMs > 0 ? 1000.f / frameMs : 0.f, frameMs);
  // The graph's top is at least 33.3 ms, so small jitter in a fast game stays small; a slower
  // frame raises it.
  const float tallest = *std::max_element(frameMs_.begin(), frameMs_.end());
  ImGui::PlotLines("##frames", frameMs_.data(), static_cast<int>(frameMs_.size()), 0, nullptr, 0.f,
                   std::max(tallest, 1000.f / 30.f), ImVec2(260, 60));
  ImGui::Separator();
  for (size_t s = 0; s < kFrameSections; ++s) {
    // Each share is of the averaged whole frame: 4 ms of a 16 ms frame shows as 25%.
    const float ms = static_cast<float>(average.sections[s]) * kMs;
    ImGui::Text("%-9s %7.3f ms %5.1f%%", SectionName(static_cast<FrameSection>(s)), ms,
                frameMs > 0 ? 100.f * ms / frameMs : 0.f);
  }
  ImGui::End();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine::gl
