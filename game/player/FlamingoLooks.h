// The ridable flamingo as the player sees it: a pink low-poly bird in the mesh library, in
// parts that its clips move ("Flamingo_Body" with the tail, "Flamingo_Neck" with the head and
// the bent beak, "Flamingo_WingL" / "Flamingo_WingR" hinged at the shoulder, "Flamingo_Leg"
// hanging from the hip to the webbed foot).
#pragma once

void RegisterFlamingoLooks();
