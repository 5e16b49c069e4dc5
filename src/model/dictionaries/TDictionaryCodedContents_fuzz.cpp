// libFuzzer target of coded contents (`make fuzz`): a user's text of a coded
// field, or a layer description from another installation, goes through the
// cutter, the translation, recoding and the checks of a plain dictionary and
// of a SEP3 one, in and out of section mode. Nothing may raise or crash; the
// walks end on every input.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TDictionaryCodedContents.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryParseHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "model/dictionaries/testsupport/DictionariesFuzzClasses.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Builds a small dictionary with five short codes that share the type id 1 in all three of their
// type lists. "G?" ends in a sign that the cutter strips from a piece, so a field text "G?"
// arrives as "G" with the mark kept apart.
QuarvoPtr<TYClass_Dictionary> FuzzDictionary(const char* Descriptor, quint32 Options)
{
    auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->Description()->SetDescriptor(QString::fromLatin1(Descriptor));
    dic->Description()->SetOptions(Options);
    dic->Description()->SetDelimiters(QStringLiteral(",;()-+:"));
    for (const char* c : {"mS", "fS", "u", "G?", "x"}) {
        auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(QString::fromLatin1(c));
        code->SetDefaultLong(QString::fromLatin1(c) + QStringLiteral(" text"));
        code->CodeTypes()->Types()->AddID(1);
        code->CodeTypes()->Transitions()->AddID(1);
        code->CodeTypes()->Attributes()->AddID(1);
    }
    // The search result is used unchecked, so "x" has to stay in the list above.
    dic->Codes()
        ->SEARCH_SearchCode(QStringLiteral("x"), false)
        ->SetCodeBaseOption(dcbo_SyntaxOptionParenthesis, true);
    // Comes after the last change to the codes and their options, so that what it derives covers
    // them all.
    dic->REFRESH_CodesRuntimes();
    return dic;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterDictionariesFuzzClasses();
    // Kept from one input to the next, so the dictionaries are built once per process. The lookup
    // holds bare pointers, and this vector keeps their targets alive.
    static std::vector<QuarvoPtr<TYClass_Dictionary>> owned;
    static TDictionaryListLookup lookup;
    if (owned.empty()) {
        // The dico_ values are bit numbers, hence the shift to turn each one into a mask.
        owned.push_back(FuzzDictionary("SGLAYER", 1u << dico_UniqueCodeInput));
        owned.push_back(FuzzDictionary("SGPETRO", 1u << dico_AllowConcatCode));
        owned.push_back(FuzzDictionary("S3PETRO", 1u << dico_IsSEP3));
        for (auto& d : owned)
            lookup.Add(d.get());
    }
    // The length is passed along, so zero bytes stay in the text, and bytes that are not valid
    // UTF-8 become replacement characters.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const TDictionaryCodedContents contents(lookup);
    // SGPETRO is not walked as a field of its own: it is loaded to be found as a section of
    // SGLAYER. The same section of S3PETRO is named S3PETRO again and stays with the field's
    // dictionary.
    for (const char* desc : {"SGLAYER", "S3PETRO"}) {
        const QString d = QString::fromLatin1(desc);
        for (bool sections : {false, true}) {
            TDictionaryParseHelper cutter(text, d, sections, 2, lookup);
            // Ten characters allow thirteen cuts. The end is tested before the trap, so a walk
            // that ends on the very last cut still passes.
            for (int guard = 0; guard <= text.size() + 2; ++guard) {
                cutter.NextCut();
                // Open text has to stop the walk as well, because it leaves the rest in place and
                // the next cut would return it again.
                if (cutter.CutCode <= dck_OpenText) break;
                if (guard == text.size() + 2) __builtin_trap();  // the walk must end
            }
            (void)contents.TRANSLATE_Content(text, d, 0, TWB_WhatText::Klartext, TransOpt(to_AppendBlanks),
                                             sections, 2);
            (void)contents.TRANSLATE_Content(text, d, 0, TWB_WhatText::DIN, TransOpt(to_OnlyKlarTexte),
                                             sections, 2);
            (void)contents.EDIT_RecodeCodes(text, d, sections, 2);
            TTY_ValidInfo info;
            info.InFieldDictionary = d;
            info.InFieldMaxLen = 100000;
            info.InFieldLayerSEP1 = sections;
            (void)contents.ValidateDictionary(TVQC_Multi, text, info);
            TQuarvoEditSpellChecker spell;
            spell.Content = text;
            contents.ValidateCodeSpell(spell, info);
        }
    }
    QuarvoPtr<TQuarvoTreeSEP3> tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(&lookup);
    TTY_ValidInfo info;
    // The message builders run only when the check returns a node, with the info that this check
    // has filled.
    if (TYClass_QuarvoTreeNode* bad = tree->CheckSyntax(QStringLiteral("S3PETRO"), false, text, info)) {
        QStringList list;
        (void)tree->FillErrorShowList(info, list);
        (void)TQuarvoTreeSEP3::GetErrorMsg(info);
        (void)bad;
    }
    return 0;
}
