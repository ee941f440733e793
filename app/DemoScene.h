// A small harbour built in code, for the headless run until scenes come from files: buoys bob,
// a lighthouse flashes on a routine, a gull visits and leaves, and the store counts launches.
#pragma once

namespace engine {
class World;
}

void BuildDemoScene(engine::World& world);
