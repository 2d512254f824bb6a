/** @file first_run_seams.cpp Recording the first run's calls into subsystems not built yet. */
#include "garage/first_run_seams.h"

#include "core/console.h"

namespace FirstRunSeams {

namespace {
void Record(const std::string& call) {
    Calls().push_back(call);
    Console::Log("[FirstRunSeams] " + call);
}
}  // namespace

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void CameraPathSetTimeAndPause(float time) { Record("CameraPath SetTimeAndPause " + std::to_string(time)); }
void CameraPathPlay() { Record("CameraPath PlayPath"); }
void CameraPathStop() { Record("CameraPath Stop"); }

}  // namespace FirstRunSeams
