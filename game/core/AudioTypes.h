// Registers the sound types of the core framework that scene and asset files name.
#pragma once

void RegisterAudioTypes();
