// Registers the reminders' manager.
#pragma once

void RegisterNotificationTypes();
