/*
 * Exports a dictionary as two tables, one of codes and one of their signs, and copies registration
 * locals into a stored list. ExportDictionaryToDatabase checks the name, builds both tables in
 * memory and then has the target replace the old rows of both in one transaction. The sign table
 * has one row per code, then one per parameter, with a block of nine columns for each language;
 * SignOpt1 and SignOpt2 pack several attributes into one number for it.
 */
#include "model/dictionaries/TYClass_DictionaryExport.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/dictionaries/TDictionaryEditView.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"

QUARVO_CLASS_IMPL(TYClass_DictionaryExport)
QUARVO_CLASS_IMPL(TYClass_DictSimpleEntry)
QUARVO_ITEMS_IMPL(TYClass_DictSimpleEntry)
QUARVO_CLASS_IMPL(TYClass_DictSimpleEntrys)
QUARVO_ITEMS_IMPL(TYClass_DictSimpleEntrys)
QUARVO_CLASS_IMPL(TYClass_DictionaryRegistrationItemLocals)
QUARVO_ITEMS_IMPL(TYClass_DictionaryRegistrationItemLocals)

namespace {

// The order of these entries is the column order within a language block. BuildSignTable addresses
// the columns by fixed offsets 0 to 8, so both have to change together.
struct TSignBlockField {
    const char* Suffix;
    const char* Type;
    int Length;
};
// The templates "L1_OPT1" ... "L1_FORMEL" from their underscore on.
constexpr TSignBlockField SignBlockFields[9] = {
    {"_OPT1", "N", 10}, {"_OPT2", "N", 10}, {"_OPT3", "N", 10}, {"_REPL", "C", 80},   {"_SNO", "N", 10},
    {"_FCOL", "N", 10}, {"_BCOL", "N", 10}, {"_PROZ", "N", 3},  {"_FORMEL", "C", 80},
};

QList<quint16> ExportLanguages(const TYClass_Dictionary& Dic)
{
    // The default language goes first even if no code uses it: BuildSignTable treats block 0 as
    // the default and writes the code-wide options only there.
    QList<quint16> languages{Dic.DefaultLanguage()};
    if (const TYClass_DictionaryCodes* codes = Dic.Codes())
        for (qint32 l : codes->Languages())
            if (!languages.contains(quint16(l))) languages.append(quint16(l));
    return languages;
}

quint32 ThreeBits(quint32 V)
{
    // A value that does not fit becomes 0 instead of being cut: 9 gives 0, not 1, and cannot spill
    // into the neighbouring bits.
    return V > 7 ? 0 : V;
}

}  // namespace

bool TYClass_DictionaryExport::IsExportTableName(const QString& Name)
{
    if (Name.isEmpty() || Name.size() > 128) return false;
    const QChar first = Name[0];
    if (!((first >= QLatin1Char('A') && first <= QLatin1Char('Z')) ||
          (first >= QLatin1Char('a') && first <= QLatin1Char('z'))))
        return false;
    // isLetterOrNumber also accepts letters such as "Ä"; the limit of 128 keeps the name to ASCII.
    for (QChar c : Name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_')) return false;
    return true;
}

quint32 TYClass_DictionaryExport::SignOpt1(const TYClass_DictionaryCode& Code,
                                           const TYClass_DictionaryCodeDef& Def, bool DefaultLanguage)
{
    quint32 v = 0;
    const TYClass_DictionaryCodeSign* sign = Def.Sign();
    // Intensities keep to 0-15, and a larger one is written as 0, because symbol-log groups start
    // at 16: group 1 is stored as 1 + 15. In the default block a group replaces the intensity.
    if (sign && sign->Intensity() < 16) v = sign->Intensity();
    if (DefaultLanguage) {
        // The old layout keeps symbol-log groups above the intensities.
        if (Code.SymbolLogGroup() != 0) v = quint32(Code.SymbolLogGroup() + 15) & 0xFF;
        if (Code.SyntaxOptionMeasurementPoint()) v |= 1u << 8;
        if (Code.SyntaxOptionWellDesignPoint()) v |= 1u << 9;
        if (Code.TranslateOptionUseCommaSeparator()) v |= 1u << 10;
        if (Code.TranslateOptionTopDepthOnly()) v |= 1u << 11;
    }
    // The grammar belongs to the definition, so it is written for every language: its type in bits
    // 16-18, its use in bit 20.
    if (const TYClass_DictionaryCodeGrammar* g = Def.Grammar()) {
        v |= ThreeBits(quint32(g->GrammarType())) << 16;
        if (g->UseGrammar()) v |= 1u << 20;
    }
    return v;
}

quint32 TYClass_DictionaryExport::SignOpt2(const TYClass_DictionaryCodeDef& Def)
{
    const TYClass_DictionaryCodeGraphic* g = Def.Graphic();
    if (!g) return 0;
    // The graphic type takes bits 0-7, the line style 8-15, the draw order 16-18, the text
    // alignment 19-21 and the symbol number 24-31. Type 2, style 1, order 3, alignment 1 and
    // symbol 5 give 0x050B0102.
    return (quint32(g->GraphicType()) & 0xFF) | ((quint32(g->LineStyle()) & 0xFF) << 8) |
           (ThreeBits(g->DrawOrder()) << 16) | (ThreeBits(g->TextAlign()) << 19) |
           ((quint32(g->SymbolNumber()) & 0xFF) << 24);
}

void TYClass_DictionaryExport::BuildCodeTable(const TYClass_Dictionary& Dictionary, TYClass_Table& Table)
{
    // The cast is needed to hand a const dictionary to the view; from here the compiler no longer
    // prevents changes to it. The view is a local, so its address is valid only during the call
    // below.
    const TDictionaryEditView view(const_cast<TYClass_Dictionary&>(Dictionary));
    Table.Dictionary_BuildTable(&view, false);
}

void TYClass_DictionaryExport::BuildSignTable(const TYClass_Dictionary& Dictionary, TYClass_Table& Table)
{
    const QList<quint16> languages = ExportLanguages(Dictionary);
    TYClass_FieldDefs* fields = Table.TableStructure()->GetFieldDefs();
    // Column 0 holds the code or parameter name. The blocks follow in the order of the languages;
    // for language 1 the first column is "L1_OPT1".
    fields->AddField(QStringLiteral("SIGNCODE"), QStringLiteral("C"), 80, 0);
    for (quint16 l : languages)
        for (const TSignBlockField& f : SignBlockFields)
            fields->AddField(QLatin1Char('L') + QString::number(l) + QLatin1StringView(f.Suffix),
                             QString::fromLatin1(f.Type), f.Length, 0);
    const TYClass_DictionaryCodes* codes = Dictionary.Codes();
    for (int i = 0; codes && i < codes->Count(); ++i) {
        const TYClass_DictionaryCode* code = codes->CodeAt(i);
        TYClass_Record* row = Table.AppendRecord();
        row->SetValue(0, code->Code());
        for (int b = 0; b < languages.size(); ++b) {
            const TYClass_DictionaryCodeDefs* defs = code->CodeDefs();
            // Exactly the block's language: language 0 would stand for the default.
            const TYClass_DictionaryCodeDef* def = nullptr;
            for (int d = 0; defs && d < defs->Count() && !def; ++d)
                if (defs->Def(d)->ClassLanguage() == languages[b]) def = defs->Def(d);
            // A code without a definition in this language leaves the whole block unset in its
            // row.
            if (!def) continue;
            const bool main = b == 0;
            // Block 0 starts at column 1 and block 1 at column 10. The 9 is the number of entries
            // in SignBlockFields.
            const int at = 1 + b * 9;
            const TYClass_DictionaryCodeSign* sign = def->Sign();
            row->SetValueInt(at + 0, qint32(SignOpt1(*code, *def, main)));
            row->SetValueInt(at + 1, qint32(SignOpt2(*def)));
            row->SetValueInt(at + 2, main ? qint32(code->CodeGroupOptions()) : 0);
            row->SetValue(at + 3, def->Norm());
            if (sign) {
                // The first sign goes into the low 16 bits and the second above it: 5 and 2 give 5
                // + 2 * 65536 = 131077. The sum is made unsigned, so a second sign of 32768 or
                // more is stored as a negative number.
                row->SetValueInt(at + 4, qint32(quint32(sign->Sign1()) + quint32(sign->Sign2()) * 65536u));
                row->SetValueInt(at + 5, qint32(sign->SignColor()));
                row->SetValueInt(at + 6, qint32(sign->BackColor()));
                row->SetValueInt(at + 7, sign->BarWide());
                row->SetValue(at + 8, sign->PercentFormula());
            }
        }
    }
    const TYClass_DictionaryParams* params = Dictionary.Params();
    for (int i = 0; params && i < params->Count(); ++i) {
        // Parameters share the table with the codes: the name stands in the code column, and only
        // the "_REPL" column of each block is filled.
        const TYClass_DictionaryParam* p = params->Param(i);
        TYClass_Record* row = Table.AppendRecord();
        row->SetValue(0, p->ParamName());
        for (int b = 0; b < languages.size(); ++b) {
            // Block 0 asks with language 0, which stands for the default, while the others ask
            // with their own language.
            QString norm = p->ParamDefs() ? p->ParamDefs()->ParamNorm(b == 0 ? 0 : languages[b]) : QString();
            // A trailing blank would be trimmed by the database.
            if (norm.endsWith(QLatin1Char(' '))) norm += QLatin1Char('\'');
            row->SetValue(1 + b * 9 + 3, norm);
        }
    }
}

TDictionaryExportResult
TYClass_DictionaryExport::ExportDictionaryToDatabase(const TYClass_Dictionary& Dictionary,
                                                     IQuarvoDictionaryExportTarget& Target)
{
    const QString codeTable = Dictionary.Description()->Descriptor();
    const QString signTable = codeTable + QLatin1StringView("_SIGN");
    // Tested before anything is built or the target is touched, since the descriptor itself
    // becomes the table name.
    if (!IsExportTableName(codeTable)) throw EQuarvoError::CreateResFmt(1868, {Dictionary.DisplayNameText()});
    QuarvoPtr<TYClass_Table> codes = CreateRoot<TYClass_Table>();
    BuildCodeTable(Dictionary, *codes);
    QuarvoPtr<TYClass_Table> signs = CreateRoot<TYClass_Table>();
    BuildSignTable(Dictionary, *signs);
    QuarvoActionTxtInc(Dictionary.DisplayNameText());
    if (QuarvoActionCancelled()) return TDictionaryExportResult::Cancelled;
    // Both tables have to exist before the transaction deletes and inserts rows. This runs outside
    // it, so cancelling just afterwards leaves the work done here in place.
    Target.CheckOrCreateTable(codeTable, *codes);
    Target.CheckOrCreateTable(signTable, *signs);
    if (QuarvoActionCancelled()) return TDictionaryExportResult::Cancelled;
    // Stands before the try, so a transaction that fails to begin is not rolled back. From here on
    // cancelling is no longer asked for.
    Target.BeginTransaction();
    try {
        // Codes and signs are replaced within the same transaction, so new codes are not committed
        // with old signs.
        Target.DeleteTableData(codeTable);
        Target.InsertTableData(codeTable, *codes);
        Target.DeleteTableData(signTable);
        Target.InsertTableData(signTable, *signs);
        Target.Commit();
    } catch (...) {
        // Also reached when Commit throws. The exception is passed on, so the caller learns of the
        // failure and gets no result value.
        Target.Rollback();
        throw;
    }
    return TDictionaryExportResult::Exported;
}

// ---- Stored lists ----------------------------------------------------------------------------

void TYClass_DictSimpleEntry::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictSimpleEntrys::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryRegistrationItemLocals::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryRegistrationItemLocals::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Set after the inherited call, so these values replace any that it gives.
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions(tcfb_hidebuttons) | tcfb_SearchPanel;
    CollectionOptions.HintRes = 10547;
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_DictionaryRegistrationItemLocals::GetUserClassName() const
{
    return GetResString(10547);
}

void TYClass_DictionaryRegistrationItemLocals::SetFromGlobalDicReg(
    const TYClass_DictionaryRegistration* Registration)
{
    const TYClass_DictionaryRegistration* reg =
        Registration ? Registration : QuarvoGlobalDictionaryRegistration();
    // Without an argument the global registration is used; if there is none either, the collection
    // stays as it is.
    if (!reg) return;
    const TYClass_DictionaryRegistrationItems* items = reg->GetRegistrationItems();
    // Copies are added to what the collection already holds, as nothing is cleared first. Items
    // without locals are passed over.
    for (int i = 0; items && i < items->Count(); ++i)
        if (const auto* local = items->ItemAt(i)->DictionaryRegistrationItemLocal()) {
            auto* copy = AddClassCopyToCollection(local);
            copy->AssignRuntime(local);
        }
}
