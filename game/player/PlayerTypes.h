/*
 * Declares the call that registers the player types and meshes.
 */
#pragma once

void RegisterPlayerTypes();
