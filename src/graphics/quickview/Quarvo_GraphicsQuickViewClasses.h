// The registration of the quick-view classes: the configuration, the
// settings with their categories and tree, and the service through which
// the document reaches its quick-view role.
#pragma once

#include <QtGlobal>

void RegisterQuarvoGraphicsQuickViewClasses();
// The document's quick-view service alone (the registration installs it
// too): for tests of the libraries below that register the classes they
// use themselves.
void InstallQuarvoGraphicsQuickViewService();
// The image of a listed class that has none of its own.
inline constexpr qint32 kQVLayoutClassTreeLineImage = 0;
void AddQuarvoGraphicsQuickViewClassRegistration();
