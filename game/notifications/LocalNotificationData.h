// One reminder of the set: its texts and how many hours after the day's start time it comes.
#pragma once

#include <string>

#include "engine/data/Reflection.h"

struct LocalNotificationData {
  std::string title;
  std::string content;
  int delayInHour = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("title", title);
    v.Field("content", content);
    v.Field("delayInHour", delayInHour);
  }
};
