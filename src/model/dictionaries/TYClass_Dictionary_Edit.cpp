// Editing of a dictionary: the new empty dictionary, codes added and
// deleted, the validity checks, the language operations and the two-column
// table of its codes.
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"

void TYClass_Dictionary::PrepareEmptyDictionary(const QString& Descriptor, const QString& DisplayName,
                                                quint16 Language, quint32 Options, const QString& Delimiters)
{
    TYClass_DictionaryDescription* d = Description();
    d->SetDescriptor(Descriptor);
    d->SetDisplayName(DisplayName);
    d->SetClassLanguage(Language);
    d->SetOptions(Options);
    d->SetDelimiters(Delimiters);
    auto* code = Codes()->AddClassToCollection<TYClass_DictionaryCode>();
    code->SetCode(QStringLiteral("D"));
    code->SetDefaultLong(QStringLiteral("Dummy"));
    REFRESH_CodesRuntimes();
    if (TYClass_DictionaryTreeNode* root = RootNode()) {
        root->SetNodeType(dicttn_class);
        root->SetNodeName(DisplayName);
    }
}
