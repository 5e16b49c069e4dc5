// The dictionary lists of the project windows' extended layout (the create
// and edit window and the copy window): the registered dictionary, its long
// texts in a combo box and the choice of a stored text.
#pragma once

#include "commands/projects/Meth_ProjectRules.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"

#include <QComboBox>

inline TYClass_Dictionary* ProjectRegisteredDictionary(const QString& Descriptor)
{
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    return registration ? registration->LoadedDictionary(Descriptor) : nullptr;
}

// The dictionary's long texts, nothing chosen.
inline void FillProjectDictionaryList(QComboBox& List, const TYClass_Dictionary* Dictionary)
{
    List.clear();
    List.addItems(ProjectDictionaryLongTexts(Dictionary));
    List.setCurrentIndex(-1);
}

// A list that offers the dictionary only when it has codes, else stays
// empty and disabled.
inline void FillProjectDictionaryListIfCoded(QComboBox& List, const TYClass_Dictionary* Dictionary)
{
    const bool enabled = ProjectDictionaryHasCodes(Dictionary);
    List.setEnabled(enabled);
    FillProjectDictionaryList(List, enabled ? Dictionary : nullptr);
}

// The entry of the text; none for an empty or unknown text.
inline void SelectProjectLongText(QComboBox& List, const QString& Text)
{
    List.setCurrentIndex(Text.isEmpty() ? -1 : List.findText(Text, Qt::MatchExactly));
}
