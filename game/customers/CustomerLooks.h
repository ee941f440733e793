// The customers' low-poly models and the money's, registered in the mesh library before any
// file names them: a bill of the pile ("Money_Bill"), a tip's coins ("Money_Tip").
#pragma once

void RegisterCustomerLooks();
