// The write-back of the object type's properties dialog: the dialog shows a
// copy of the installed type, and only its two creation flags may change the
// installed one; every other edit of the copy is dropped.
#pragma once

#include <QString>

class TYClass_ObjectType;
class TYClass_ObjectTypeDefinitions;

// With system editing on, copies CanCreate and CanCreateMesProgramms of the
// edited copy into the installed type of that descriptor when either
// differs, and saves the definitions into the folder. True when it saved.
bool ApplyObjectTypeCreationFlags(TYClass_ObjectTypeDefinitions& ADefinitions, const QString& ADescriptor,
                                  const TYClass_ObjectType& AEdited, bool ASystemEdit,
                                  const QString& ASyslibFolder);
