// The saved cashier queue: one record per queued customer, front first, written as the JSON
// text stored under "CustomerSpawner":
//   {"customerData":[{"HasFood":true,"FoodType":"Sushi","BillAmount":24}]}
// with the members in this order and no spaces, as saves written by earlier versions have it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CustomerData {
  bool HasFood = false;  // carries a dish away
  std::string FoodType;  // that dish's name; empty, and not read, without one
  int BillAmount = 0;
};

struct CustomersData {
  std::vector<CustomerData> customerData;
};

std::string ToJson(const CustomersData& data);
// The records of a stored text; none, with the reason in `why`, unless it is an object whose
// "customerData" is a list of records with a true or false "HasFood", a text "FoodType" and a
// "BillAmount" of no less than nothing that fits an int. A member left out keeps its default.
std::optional<CustomersData> ReadCustomersData(std::string_view text, std::string& why);
