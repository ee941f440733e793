#pragma once

// Registers the customer, cashier and money types, and their models and sounds.
void RegisterCustomersTypes();
