// The dishes as the player sees them, one per fish kind: what each is served on and the food
// on it ("Dish_<kind>_Ware", "Dish_<kind>_Food"), the chopsticks laid across while a customer
// eats, the rail's plate, and each dish's menu icon ("Icon_Dish_<kind>"). Registered in the mesh
// library and the sprite atlas before any file names them.
#pragma once

void RegisterDishLooks();
