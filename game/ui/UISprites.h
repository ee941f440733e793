// The interface's pictures, painted in code into the sprite atlas: white shapes that the images
// tint ("Gear", "SoundOn", "SoundOff", "VibrateOn", "VibrateOff", "ThickRing", "Star", "XMark").
#pragma once

void RegisterUISprites();
