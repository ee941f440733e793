/*
 * Makes LocalNotificationManager known to the engine's type registry under its own class name.
 */
#include "game/notifications/NotificationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/notifications/LocalNotificationManager.h"

void RegisterNotificationTypes() {
  engine::TypeRegistry::RegisterComponent<LocalNotificationManager>("LocalNotificationManager");
}
