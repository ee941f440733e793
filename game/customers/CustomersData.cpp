/*
 * Turns the queue's records into JSON text and back. Reading is all or nothing: the text is
 * parsed, the list is found, and each record is checked member by member before its value is
 * taken. The first failure ends the read with its reason in `why`.
 */
#include "game/customers/CustomersData.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/data/JsonFile.h"

using engine::Json;

std::string ToJson(const CustomersData& data) {
  Json list = Json::array();
  for (const CustomerData& customer : data.customerData)
    list.push_back({{"HasFood", customer.HasFood},
                    {"FoodType", customer.FoodType},
                    {"BillAmount", customer.BillAmount}});
  // The replace handler swaps invalid UTF-8 in a FoodType for a substitute character; the
  // library's default would throw and the save would fail.
  return Json{{"customerData", list}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

bool ReadRecord(const Json& entry, size_t index, CustomerData& customer, std::string& why) {
  // Counted from 1 for the message: index 0 is reported as "customer 1".
  const std::string which = "customer " + std::to_string(index + 1);
  if (!entry.is_object()) {
    why = which + " is not a record";
    return false;
  }
  if (const auto food = entry.find("HasFood"); food != entry.end()) {
    if (!food->is_boolean()) {
      why = which + "'s HasFood is not true or false";
      return false;
    }
    customer.HasFood = food->get<bool>();
  }
  if (const auto type = entry.find("FoodType"); type != entry.end()) {
    if (!type->is_string()) {
      why = which + "'s FoodType is not a text";
      return false;
    }
    customer.FoodType = type->get<std::string>();
  }
  if (const auto bill = entry.find("BillAmount"); bill != entry.end()) {
    // The library calls unsigned numbers integers too, so the two kinds are split and each is
    // compared in its own type. 24 passes, while -5, 24.5 and 3000000000 (above INT_MAX,
    // 2147483647) are refused before the narrowing get<int>.
    const bool fits = bill->is_number_integer() && !bill->is_number_unsigned()
                          ? bill->get<int64_t>() >= 0 && bill->get<int64_t>() <= INT_MAX
                          : bill->is_number_unsigned() && bill->get<uint64_t>() <= INT_MAX;
    if (!fits) {
      why = which + "'s BillAmount is not a whole amount of money";
      return false;
    }
    customer.BillAmount = bill->get<int>();
  }
  return true;
}

}  // namespace

std::optional<CustomersData> ReadCustomersData(std::string_view text, std::string& why) {
  const std::optional<Json> parsed = engine::ParseJson(text, why);
  if (!parsed) return std::nullopt;
  const Json& stored = *parsed;
  // A text that is valid JSON but no object gets end() here, and so shares the error of a missing
  // list.
  const auto list = stored.is_object() ? stored.find("customerData") : stored.end();
  if (list == stored.end() || !list->is_array()) {
    why = "no list of customers (\"customerData\")";
    return std::nullopt;
  }
  CustomersData data;
  for (size_t i = 0; i < list->size(); ++i) {
    CustomerData customer;
    if (!ReadRecord((*list)[i], i, customer, why)) return std::nullopt;
    data.customerData.push_back(std::move(customer));
  }
  return data;
}
