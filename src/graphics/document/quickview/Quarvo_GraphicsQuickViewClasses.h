// The registration of the quick-view classes: the configuration, the
// settings with their categories and tree, and the service through which
// the document reaches its quick-view role.
#pragma once

void RegisterQuarvoGraphicsQuickViewClasses();
void AddQuarvoGraphicsQuickViewClassRegistration();
