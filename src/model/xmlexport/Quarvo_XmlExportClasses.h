// The registration of the XML template classes.
#pragma once

void RegisterQuarvoXmlExportClasses();
// Adds the registration to the start-up's class groups.
void AddQuarvoXmlExportClassRegistration();
