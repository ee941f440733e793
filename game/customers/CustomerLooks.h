// The customers' low-poly models and the money's, registered in the mesh library before any
// file names them. A customer's parts are white where an outfit tints them (CustomerOutfit):
// "Customer_Body" (the shirt, from the hip up), "Customer_Head" (skin, with the face),
// "Customer_Hair0".."Customer_Hair3" (four styles), "Customer_Arm" (skin), "Customer_Leg"
// (trousers over dark shoes); "Customer_Chopsticks". The money: a bill of the pile
// ("Money_Bill"), a tip's coins ("Money_Tip").
#pragma once

inline constexpr int kCustomerHairStyles = 4;

void RegisterCustomerLooks();
