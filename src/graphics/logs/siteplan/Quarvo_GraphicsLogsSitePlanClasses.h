// The registration of the site plan's classes (class group of the graphics).
#pragma once

void RegisterQuarvoGraphicsLogsSitePlanClasses();
void AddQuarvoGraphicsLogsSitePlanClassRegistration();
