#include "ui/model/DictionaryEditModel.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"

namespace {

QString DictCellTrimmed(const QString& Text)
{
    qsizetype n = Text.size();
    while (n > 0 && Text.at(n - 1) <= u' ')
        --n;
    return Text.left(n);
}

bool StartsWithNoCase(const QString& Text, QLatin1StringView Prefix)
{
    return Text.startsWith(Prefix, Qt::CaseInsensitive);
}

const QLatin1StringView kTypePrefix("$TYP");
const QLatin1StringView kNumberPrefix("$TRNUMB");

}  // namespace

TYClass_DictionaryCode* TDictionaryEditRow::Code() const
{
    return Kind == drk_Code ? static_cast<TYClass_DictionaryCode*>(Object) : nullptr;
}

TYClass_DictionaryParam* TDictionaryEditRow::Param() const
{
    return Kind == drk_Param ? static_cast<TYClass_DictionaryParam*>(Object) : nullptr;
}

TYClass_DictionaryTypeParam* TDictionaryEditRow::TypeParam() const
{
    return Kind == drk_TypeParam ? static_cast<TYClass_DictionaryTypeParam*>(Object) : nullptr;
}

quint32 DictionaryTypeNumber(const QString& Text, bool& Ok)
{
    Ok = false;
    if (!StartsWithNoCase(Text, kTypePrefix)) return 0;
    const QString rest = Text.mid(kTypePrefix.size()).trimmed();
    const uint n = rest.toUInt(&Ok);
    return Ok ? quint32(n) : 0;
}

QString DictionaryParamShown(const QString& Content, bool TrNumb)
{
    if (!TrNumb && Content.endsWith(u' ')) return Content + u'\'';
    return Content;
}

QString DictionaryParamStored(const QString& Shown)
{
    QString text = DictCellTrimmed(Shown);
    while (text.endsWith(u'\''))
        text.chop(1);
    return text;
}

// ---- TDictionaryEditModel ---------------------------------------------------------------------

TDictionaryEditModel::TDictionaryEditModel(QObject* Parent) : QAbstractTableModel(Parent) {}

void TDictionaryEditModel::SetDictionary(TYClass_Dictionary* Dictionary, bool Editable)
{
    FDictionary = Dictionary;
    FEditable = Editable;
    Rebuild();
}

bool TDictionaryEditModel::AllowCodeChange() const
{
    return FDictionary && FDictionary->Description() && FDictionary->Description()->AllowCodeChange();
}

void TDictionaryEditModel::Rebuild()
{
    beginResetModel();
    FRows.clear();
    FLanguages.clear();
    FCodeCount.clear();
    if (FDictionary) {
        const quint16 def = FDictionary->DefaultLanguage();
        FLanguages.append(def);
        if (const TYClass_DictionaryCodes* codes = FDictionary->Codes()) {
            for (qint32 id : codes->Languages())
                if (!FLanguages.contains(quint16(id))) FLanguages.append(quint16(id));
            FRows.reserve(size_t(codes->Count()));
            FCodeCount.reserve(codes->Count());
            for (int i = 0; i < codes->Count(); ++i) {
                FRows.push_back({drk_Code, codes->CodeAt(i)});
                CountCode(codes->CodeAt(i)->Code(), 1);
            }
        }
        for (quint16 id : ExtraLanguages)
            if (!FLanguages.contains(id)) FLanguages.append(id);
        if (const TYClass_DictionaryParams* params = FDictionary->Params())
            for (int i = 0; i < params->Count(); ++i)
                FRows.push_back({drk_Param, params->Param(i)});
        if (const TYClass_DictionaryTypeParams* types = FDictionary->TypeParams())
            for (int i = 0; i < types->Count(); ++i)
                FRows.push_back({drk_TypeParam, types->TypeParam(i)});
    }
    endResetModel();
}

QString TDictionaryEditModel::FieldName(int Column) const
{
    switch (Column) {
    case ColCode: return QStringLiteral("CODE_INP");
    case ColCodeDB: return QStringLiteral("CODE_DB");
    case ColOptions: return QStringLiteral("CODE_OPT");
    default: break;
    }
    const int i = Column - ColDefaultLanguage;
    if (i < 0 || i >= FLanguages.size()) return QString();
    return QStringLiteral("CODE_L%1").arg(FLanguages.at(i));
}

quint16 TDictionaryEditModel::ColumnLanguage(int Column) const
{
    const int i = Column - ColDefaultLanguage;
    if (i >= 0 && i < FLanguages.size()) return FLanguages.at(i);
    return FDictionary ? FDictionary->DefaultLanguage() : 0;
}

bool TDictionaryEditModel::ColumnVisible(int Column) const
{
    if (Column == ColCodeDB) return FDictionary && FDictionary->UseRecode();
    return Column != ColOptions && Column < columnCount();
}

int TDictionaryEditModel::RowOf(const TY_Quarvo* Object) const
{
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i].Object == Object) return int(i);
    return -1;
}

int TDictionaryEditModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(FRows.size());
}

int TDictionaryEditModel::columnCount(const QModelIndex& Parent) const
{
    if (Parent.isValid() || !FDictionary) return 0;
    return ColDefaultLanguage + int(FLanguages.size());
}

QString TDictionaryEditModel::CellText(int RowIndex, int Column) const
{
    if (RowIndex < 0 || RowIndex >= rowCount()) return QString();
    const TDictionaryEditRow& row = FRows[size_t(RowIndex)];
    if (const TYClass_DictionaryCode* code = row.Code()) {
        switch (Column) {
        case ColCode: return code->Code();
        case ColCodeDB: return code->CodeDB();
        case ColOptions: return QString::number(code->ObjectCodeOpt());
        case ColDefaultLanguage: return code->DefaultLong();
        default: {
            const TYClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(ColumnLanguage(Column));
            return def ? def->Long() : QString();
        }
        }
    }
    if (const TYClass_DictionaryParam* param = row.Param()) {
        const bool trNumb = param->IsTRNUMBVar();
        switch (Column) {
        case ColCode: return param->ParamName();
        case ColCodeDB:
        case ColOptions: return QString();
        case ColDefaultLanguage: return DictionaryParamShown(param->DefaultContent(), trNumb);
        default: {
            const TYClass_DictionaryParamDef* def = param->ParamDefs()->FindCodeDef(ColumnLanguage(Column));
            return def ? DictionaryParamShown(def->Content(), trNumb) : QString();
        }
        }
    }
    if (const TYClass_DictionaryTypeParam* type = row.TypeParam()) {
        switch (Column) {
        case ColCode: return kTypePrefix + QString::number(type->TypeID());
        case ColOptions: return QString::number(type->TypeOption());
        case ColDefaultLanguage: return type->TypeName();
        default: return QString();
        }
    }
    return QString();
}

QVariant TDictionaryEditModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid()) return QVariant();
    if (Role == Qt::DisplayRole || Role == Qt::EditRole) return CellText(Index.row(), Index.column());
    // The code's categories stand as the comment of its first cell.
    if (Role == Qt::ToolTipRole && Index.column() == ColCode)
        if (const TYClass_DictionaryCode* code = FRows[size_t(Index.row())].Code();
            code && !code->CodeCategories().isEmpty())
            return code->CodeCategories();
    return QVariant();
}

QVariant TDictionaryEditModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole) return QVariant();
    switch (Section) {
    case ColCode: return GetResString(1778);
    case ColCodeDB: return GetResString(1779);
    case ColOptions: return GetResString(1367);
    default: break;
    }
    const quint16 id = ColumnLanguage(Section);
    const QString name = QuarvoTranslationTypeCatalogue().GetTypeName(id);
    if (!name.isEmpty()) return name;
    return id == 0 ? GetResString(4187) : FieldName(Section);
}

Qt::ItemFlags TDictionaryEditModel::flags(const QModelIndex& Index) const
{
    if (!Index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!FDictionary || !FEditable) return f;
    const int column = Index.column();
    const TDictionaryEditRow& row = FRows[size_t(Index.row())];
    const bool codeChange = AllowCodeChange();
    bool editable = false;
    switch (row.Kind) {
    case drk_Code:
        editable =
            (column == ColCode || column == ColCodeDB || column == ColDefaultLanguage) ? codeChange : true;
        break;
    case drk_None:
        // The first cell decides what a new row becomes.
        editable = column == ColCode && codeChange;
        break;
    case drk_Param:
    case drk_TypeParam: {
        if (column == ColCode || column == ColDefaultLanguage) {
            editable = codeChange;
        } else if (column == ColCodeDB) {
            editable = false;
        } else {
            const QString first = CellText(Index.row(), ColCode);
            editable = !StartsWithNoCase(first, kNumberPrefix) && !StartsWithNoCase(first, kTypePrefix);
        }
        break;
    }
    }
    return editable ? f | Qt::ItemIsEditable : f;
}

bool TDictionaryEditModel::Refuse(qint32 ID, qint32 CaptionID)
{
    return Refuse(GetResString(quint32(ID)), ID, CaptionID);
}

bool TDictionaryEditModel::Refuse(const QString& Message, qint32 ID, qint32 CaptionID)
{
    LastError = Message;
    LastErrorID = ID;
    if (OnRefused) OnRefused(Message, CaptionID);
    return false;
}

bool TDictionaryEditModel::CanRemoveCode(const TYClass_DictionaryCode* Code, QString& Message) const
{
    Message.clear();
    if (!FDictionary || !Code) return true;
    if (FDictionary->Codes()->Count() <= 1) {
        Message = GetResString(1796);
        return false;
    }
    if (FDictionary->TREE_GetTreeNodeByCode(Code->Code())) {
        Message = GetResString(5852);
        return false;
    }
    return true;
}

bool TDictionaryEditModel::ValidateCell(int RowIndex, int Column, const QString& Value,
                                        QString& Message) const
{
    Message.clear();
    const QString text = DictCellTrimmed(Value);
    const TDictionaryEditRow& row = FRows[size_t(RowIndex)];
    TTY_ValidInfo info;
    auto fail = [&](const TTY_ValidInfo& Info) {
        Message = Info.ErrorMessage.isEmpty() ? GetResString(quint32(Info.ErrorNumber)) : Info.ErrorMessage;
        return false;
    };
    if (Column == ColCodeDB) {
        if (text.contains(u' ')) {
            Message = GetResString(1801);
            return false;
        }
        return true;
    }
    if (Column == ColDefaultLanguage) {
        if (text.isEmpty()) {
            Message = GetResString(1769);
            return false;
        }
        if (TYClass_DictionaryCode* code = row.Code()) {
            const QString old = code->DefaultLong();
            code->SetDefaultLong(text);
            const bool ok = FDictionary->VALID_IsValidDefaultLong(*code, info);
            code->SetDefaultLong(old);
            if (!ok) return fail(info);
        }
        return true;
    }
    if (Column != ColCode) return true;
    if (!text.startsWith(u'$')) {
        QuarvoPtr<TYClass_DictionaryCode> temporary;
        TYClass_DictionaryCode* code = row.Code();
        if (!code) {
            temporary = TY_Quarvo::CreateRoot<TYClass_DictionaryCode>();
            code = temporary.get();
        }
        // No other code of that text, and one the dictionary's own check
        // would pass otherwise: valid without comparing every code.
        const int same = FCodeCount.value(text) - (row.Code() && row.Code()->Code() == text ? 1 : 0);
        if (same <= 0 && !text.isEmpty() && FDictionary->Description()->CheckSpaces(text)) return true;
        const QString old = code->Code();
        code->SetCode(text);
        const bool ok = FDictionary->VALID_IsValidCode(*code, info);
        code->SetCode(old);
        return ok || fail(info);
    }
    // A code turned into a parameter leaves the codes: the checks of a
    // deletion hold for it as well, or the dictionary loses its last code or
    // its tree keeps a node of a code that is gone.
    if (const TYClass_DictionaryCode* code = row.Code(); code && !CanRemoveCode(code, Message)) return false;
    if (StartsWithNoCase(text, kTypePrefix)) {
        bool number = false;
        const quint32 id = DictionaryTypeNumber(text, number);
        if (!number) {
            Message = GetResString(7038);
            return false;
        }
        QuarvoPtr<TYClass_DictionaryTypeParam> temporary;
        TYClass_DictionaryTypeParam* type = row.TypeParam();
        if (!type) {
            temporary = TY_Quarvo::CreateRoot<TYClass_DictionaryTypeParam>();
            type = temporary.get();
        }
        const quint32 old = type->TypeID();
        type->SetTypeID(id);
        const bool ok = FDictionary->VALID_IsValidTypeParam(*type, info);
        type->SetTypeID(old);
        return ok || fail(info);
    }
    QuarvoPtr<TYClass_DictionaryParam> temporary;
    TYClass_DictionaryParam* param = row.Param();
    if (!param) {
        temporary = TY_Quarvo::CreateRoot<TYClass_DictionaryParam>();
        param = temporary.get();
    }
    const QString old = param->ParamName();
    param->SetParamName(text);
    const bool ok = FDictionary->VALID_IsValidParam(*param, info);
    param->SetParamName(old);
    return ok || fail(info);
}

bool TDictionaryEditModel::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
    LastError.clear();
    LastErrorID = 0;
    if (!Index.isValid() || Role != Qt::EditRole || !(flags(Index) & Qt::ItemIsEditable)) return false;
    const QString text = Value.toString();
    if (DictCellTrimmed(text) == CellText(Index.row(), Index.column()) &&
        FRows[size_t(Index.row())].Kind != drk_None)
        return true;
    QString message;
    if (!ValidateCell(Index.row(), Index.column(), text, message)) {
        LastErrorID = -1;
        return Refuse(message, -1, 1635);
    }
    if (!WriteCell(Index.row(), Index.column(), text)) return false;
    emit dataChanged(index(Index.row(), 0), index(Index.row(), columnCount() - 1));
    Changed();
    return true;
}

void TDictionaryEditModel::RemoveObject(TDictionaryEditRow& Row)
{
    if (!Row.Object) return;
    TY_Quarvo* object = Row.Object;
    if (const TYClass_DictionaryCode* code = Row.Code()) CountCode(code->Code(), -1);
    Row.Object = nullptr;
    Row.Kind = drk_None;
    if (TY_Quarvo* owner = object->ParentQuarvo) owner->FreeCollectionItem(object);
}

void TDictionaryEditModel::ChangeKind(int RowIndex, const QString& Text)
{
    TDictionaryEditRow& row = FRows[size_t(RowIndex)];
    const QString bracketed = QStringLiteral(" [") + Text + u']';
    if (!Text.startsWith(u'$')) {
        const QString old = row.Code() ? row.Code()->Code() : QString();
        if (!row.Code()) {
            RemoveObject(row);
            TYClass_DictionaryCode* code =
                FDictionary->CODE_Add(Text, GetResString(1799) + bracketed, QString());
            row = {drk_Code, code};
            CountCode(Text, 1);
        } else {
            CountCode(old, -1);
            CountCode(Text, 1);
        }
        row.Code()->SetCode(Text);
        if (!old.isEmpty() && old != Text && FDictionary->DictionaryTree())
            FDictionary->DictionaryTree()->CodeChanged(old, Text);
        CodeBefore = Text;
        return;
    }
    if (StartsWithNoCase(Text, kTypePrefix)) {
        if (!row.TypeParam()) {
            RemoveObject(row);
            auto* type = FDictionary->TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
            type->SetTypeName(GetResString(8613) + bracketed);
            row = {drk_TypeParam, type};
        }
        bool ok = false;
        row.TypeParam()->SetTypeID(DictionaryTypeNumber(Text, ok));
        return;
    }
    if (!row.Param()) {
        RemoveObject(row);
        auto* param = FDictionary->Params()->AddClassToCollection<TYClass_DictionaryParam>();
        param->SetDefaultContent(GetResString(8613) + bracketed);
        row = {drk_Param, param};
    }
    row.Param()->SetParamName(Text);
    FDictionary->Params()->PrepareParamIndex();
}

bool TDictionaryEditModel::WriteCell(int RowIndex, int Column, const QString& Value)
{
    const QString text = DictCellTrimmed(Value);
    if (Column == ColCode) {
        ChangeKind(RowIndex, text);
        return true;
    }
    TDictionaryEditRow& row = FRows[size_t(RowIndex)];
    if (TYClass_DictionaryCode* code = row.Code()) {
        switch (Column) {
        case ColCodeDB: code->SetCodeDB(text); break;
        case ColOptions: code->SetObjectCodeOpt(text.toUInt()); break;
        case ColDefaultLanguage: code->SetDefaultLong(text); break;
        default: {
            const quint16 language = ColumnLanguage(Column);
            // An empty cell clears the text only: the language's norm, sign
            // and graphic stay with its definition.
            if (!text.isEmpty())
                code->CodeDefs()->LanguageCodeDefNeeded(language)->SetLong(text);
            else if (TYClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(language))
                def->SetLong(QString());
        }
        }
        return true;
    }
    if (TYClass_DictionaryParam* param = row.Param()) {
        const QString stored = DictionaryParamStored(Value);
        if (Column == ColDefaultLanguage) {
            param->SetDefaultContent(stored);
        } else if (Column > ColDefaultLanguage && !param->IsTRNUMBVar()) {
            const quint16 language = ColumnLanguage(Column);
            if (!stored.isEmpty())
                param->ParamDefs()->LanguageCodeDefNeeded(language)->SetContent(stored);
            else if (TYClass_DictionaryParamDef* def = param->ParamDefs()->FindCodeDef(language))
                def->SetContent(QString());
        }
        return true;
    }
    if (TYClass_DictionaryTypeParam* type = row.TypeParam()) {
        if (Column == ColDefaultLanguage) type->SetTypeName(text);
        if (Column == ColOptions) type->SetTypeOption(text.toUInt());
        return true;
    }
    return false;
}

bool TDictionaryEditModel::insertRows(int RowIndex, int Count, const QModelIndex& Parent)
{
    if (Parent.isValid() || Count <= 0 || !FDictionary || !FEditable || !AllowCodeChange()) return false;
    RowIndex = qBound(0, RowIndex, rowCount());
    beginInsertRows(QModelIndex(), RowIndex, RowIndex + Count - 1);
    FRows.insert(FRows.begin() + RowIndex, size_t(Count), TDictionaryEditRow{});
    endInsertRows();
    return true;
}

bool TDictionaryEditModel::removeRows(int RowIndex, int Count, const QModelIndex& Parent)
{
    LastError.clear();
    LastErrorID = 0;
    if (Parent.isValid() || Count <= 0 || RowIndex < 0 || RowIndex + Count > rowCount() || !FEditable ||
        !AllowCodeChange())
        return false;
    bool changed = false;
    bool all = true;
    for (int r = RowIndex + Count - 1; r >= RowIndex; --r) {
        TDictionaryEditRow& row = FRows[size_t(r)];
        QString message;
        if (row.Code() && !CanRemoveCode(row.Code(), message)) {
            Refuse(message, row.Code() && FDictionary->Codes()->Count() <= 1 ? 1796 : 5852, 1797);
            all = false;
            continue;
        }
        changed = changed || row.Object;
        beginRemoveRows(QModelIndex(), r, r);
        RemoveObject(row);
        FRows.erase(FRows.begin() + r);
        endRemoveRows();
    }
    if (changed) {
        if (TYClass_DictionaryCodes* codes = FDictionary->Codes()) {
            codes->PrepareLongReferences();
            codes->PrepareLanguageList();
        }
        Changed();
    }
    return all;
}

void TDictionaryEditModel::CountCode(const QString& Code, int Delta)
{
    auto it = FCodeCount.find(Code);
    if (it == FCodeCount.end()) {
        if (Delta > 0) FCodeCount.insert(Code, Delta);
        return;
    }
    *it += Delta;
    if (*it <= 0) FCodeCount.erase(it);
}

void TDictionaryEditModel::Changed()
{
    if (OnChanged) OnChanged();
}

// ---- TDictionaryEditFilter ----------------------------------------------------------------------

TDictionaryEditFilter::TDictionaryEditFilter(QObject* Parent) : QSortFilterProxyModel(Parent) {}

void TDictionaryEditFilter::SetSearchText(const QString& Text)
{
    if (Text == FText) return;
    FText = Text;
    invalidateFilter();
}

bool TDictionaryEditFilter::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const
{
    if (FText.isEmpty() || SourceParent.isValid()) return true;
    const auto* source = qobject_cast<const TDictionaryEditModel*>(sourceModel());
    if (!source) return true;
    const int columns = source->columnCount();
    for (int c = 0; c < columns; ++c)
        if (source->ColumnVisible(c) && source->CellText(SourceRow, c).contains(FText, Qt::CaseInsensitive))
            return true;
    return false;
}
