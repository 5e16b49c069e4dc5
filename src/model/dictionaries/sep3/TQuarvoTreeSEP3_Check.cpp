// The SEP3 syntax check: seven checks in a fixed order, the first failure
// ends the run; its node and message IDs stay in the validity record.
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/sep3/SEP3Markers.h"

#include <QSet>

using namespace SEP3Marker;

namespace {

// A null list gives an empty result, so callers can pass on a type list that a code does not have.
QList<quint32> SEP3IDs(const TYClass_IDList* List)
{
    QList<quint32> ids;
    if (List)
        for (int i = 0; i < List->Count(); ++i)
            ids << List->GetID(i);
    return ids;
}

// A number carries the dictionary's number types in every list.
QList<quint32> SEP3TransitionTypes(const TSEP3_NodeCodeInfo& Info)
{
    // Without a dictionary code the node is a number or a Munsell colour, whose types stand in
    // NumberTypes.
    if (!Info.DictCode) return Info.NumberTypes;
    // A dictionary code without type information yields an empty list, which CheckUebergang
    // reports as 4036 once the codes of a transition differ.
    return Info.DictCode->CodeTypes() ? SEP3IDs(Info.DictCode->CodeTypes()->Transitions()) : QList<quint32>();
}

// These are the types the code itself belongs to. CheckAttribut compares them with the attribute
// IDs the attributed code accepts.
QList<quint32> SEP3Types(const TSEP3_NodeCodeInfo& Info)
{
    if (!Info.DictCode) return Info.NumberTypes;
    return Info.DictCode->CodeTypes() ? SEP3IDs(Info.DictCode->CodeTypes()->Types()) : QList<quint32>();
}

// Degree and percentage values count as numbers too; a Munsell colour does not, so CheckAttribut
// matches it by its types like an ordinary code.
bool SEP3IsNumber(const TSEP3_NodeCodeInfo& Info)
{
    return Info.TheType == sct_Zahl || Info.TheType == sct_GradZahl || Info.TheType == sct_ProzentZahl;
}

// The message text, or its number where the table holds no text, so that no
// error is shown blank.
QString SEP3Message(qint32 ID)
{
    // 0 means that no message was set, so an unused ErrorNumber2 adds no text.
    if (ID == 0) return QString();
    const QString text = GetResString(quint32(ID));
    return text.isEmpty() ? QString::number(ID) : text;
}

}  // namespace

// Rebuilds the tree from Inhalt with the layer bounds held in ValidInfo, then runs the checks with
// no option set, so the separator check is included. The node returned belongs to this object's
// tree.
TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckSyntax(const QString& DictionaryDesc, bool DictionaryKA4,
                                                     const QString& Inhalt, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(DictionaryKA4);
    CreateTreeSEP3(DictionaryDesc, Inhalt, ValidInfo.InLayerTop, ValidInfo.InLayerBottom,
                   ValidInfo.InLayerSubLayer);
    return CheckSyntaxSEP3(ValidInfo, 0);
}

// Checks the tree as it stands, so CreateTreeSEP3 must have run before. The text checks come
// first, then the single codes, then the relations between codes; a later check is not reached
// once an earlier one has returned a node.
TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckSyntaxSEP3(TTY_ValidInfo& ValidInfo, quint32 ACheckOptions)
{
    // The checks set just the fields their own error needs, so a second number, related node or
    // type list from an earlier run must be cleared here.
    ValidInfo.ErrorNumber = 0;
    ValidInfo.ErrorNumber2 = 0;
    ValidInfo.ErrorExtInfo.clear();
    ValidInfo.ErrorRelNode = nullptr;
    // An empty text passes without an error. CheckTrennzeichen relies on this guard, because it
    // reads the first and last character of the text.
    if (OriExpression.isEmpty() || QuarvoType != QuarvoFormulaType::SEP3Syntax) return nullptr;
    TYClass_QuarvoTreeNode* root = Items()->GetFirstNode();
    if (!root) return nullptr;
    if (FNestingTooDeep) {
        ValidInfo.ErrorNumber = 4002;
        return root;
    }
    // The option is a bit position: cop_NoTrennzeichen is 0, so the mask 1 skips the separator
    // check.
    if (!(ACheckOptions & (1u << cop_NoTrennzeichen)))
        if (TYClass_QuarvoTreeNode* bad = CheckTrennzeichen(ValidInfo)) return bad;
    if (TYClass_QuarvoTreeNode* bad = CheckKlammer(ValidInfo)) return bad;
    if (TYClass_QuarvoTreeNode* bad = CheckFormalCodes(ValidInfo)) return bad;
    if (TYClass_QuarvoTreeNode* bad = CheckUebergang(ValidInfo)) return bad;
    if (TYClass_QuarvoTreeNode* bad = CheckAttribut(ValidInfo)) return bad;
    if (TYClass_QuarvoTreeNode* bad = CheckAufzahl(ValidInfo)) return bad;
    return CheckSARTFld(ValidInfo);
}

// Works on the text and not on the nodes, so the root is returned for each finding.
TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckTrennzeichen(TTY_ValidInfo& ValidInfo)
{
    TYClass_QuarvoTreeNode* root = Items()->GetFirstNode();
    const QString& t = OriExpression;
    // 1853 is set in advance as the general separator error. Some branches add the detail in
    // ErrorNumber2, others replace the number, and the end of the method resets it to 0.
    ValidInfo.ErrorNumber = 1853;
    // The characters that stand for structure would be read as structure.
    for (const QChar c : t)
        if (SEP3Marker::IsReserved(c)) {
            ValidInfo.ErrorChar = c;
            return root;
        }
    if (t.count(u'(') != t.count(u')')) {
        ValidInfo.ErrorNumber = 2650;
        return root;
    }
    const QChar last = t.back(), first = t.front();
    // A closing bracket is a legal last character, while "-", "(" and "," still await an operand.
    if (last == u'-' || last == u'(' || last == u',') {
        ValidInfo.ErrorNumber2 = 4008;
        return root;
    }
    if (first == u'-' || first == u')' || first == u',') {
        ValidInfo.ErrorNumber2 = 4009;
        return root;
    }
    if (t.contains(QLatin1String(",,")) || t.contains(QLatin1String("--")) || t.contains(u' ')) {
        ValidInfo.ErrorNumber2 = 4010;
        return root;
    }
    // Looks at neighbouring pairs. Doubled commas and doubled minus signs were rejected above, so
    // the mixed pairs remain: "a,-b" gives 4012 and "a-,b" gives 4013.
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        const QChar c = t.at(i), next = t.at(i + 1);
        // After a closing bracket another bracket, a separator or the end of the text may follow.
        // In "a(b)c" the "c" follows directly, which gives 4011.
        if (c == u')' && next != u')' && next != u'(' && next != u',' && next != u'-') {
            ValidInfo.ErrorNumber = 4011;
            return root;
        }
        if (c == u',' && (next == u')' || next == u'-')) {
            ValidInfo.ErrorNumber2 = 4012;
            return root;
        }
        if (c == u'-' && (next == u')' || next == u',')) {
            ValidInfo.ErrorNumber2 = 4013;
            return root;
        }
    }
    // Takes back the number set in advance; otherwise a correct text would carry 1853 although no
    // node is returned.
    ValidInfo.ErrorNumber = 0;
    return nullptr;
}

// With balanced brackets it looks for operands that are empty or blank. The unbalanced case gets
// here when the separator check was skipped by option, since that check reports 2650 itself.
TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckKlammer(TTY_ValidInfo& ValidInfo)
{
    const QString& t = OriExpression;
    if (t.count(u'(') == t.count(u')')) {
        // The splitter drops the empty operand of a doubled bracket, so the
        // text itself is asked for "((".
        if (t.contains(QLatin1String("(("))) {
            ValidInfo.ErrorNumber = 4002;
            return Items()->GetFirstNode();
        }
        for (TYClass_QuarvoTreeNode* n = Items()->GetFirstNode(); n; n = n->GetNext())
            if (n->Text().isEmpty() || n->Text() == QString(Blank)) {
                ValidInfo.ErrorNumber = 4002;
                return n;
            }
        return nullptr;
    }
    ValidInfo.ErrorNumber = 2650;
    // Points to the first node that still has a bracket in its text, and falls back on the root
    // when there is none.
    for (TYClass_QuarvoTreeNode* n = Items()->GetFirstNode(); n; n = n->GetNext())
        if (n->Text().contains(u'(') || n->Text().contains(u')')) return n;
    return Items()->GetFirstNode();
}

// Nodes that GetNodeCodeInfo does not recognise as codes are passed over; for the others the error
// number of the analysis becomes the result.
TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckFormalCodes(TTY_ValidInfo& ValidInfo)
{
    for (TYClass_QuarvoTreeNode* n = Items()->GetFirstNode(); n; n = n->GetNext()) {
        TSEP3_NodeCodeInfo info;
        // The field's restriction must be in place before the call, and it is assigned anew for
        // each node because each gets a fresh record.
        info.Restriction.Assign(ValidInfo.InFieldDictionaryRestriction);
        if (GetNodeCodeInfo(n, 0, TWB_WhatText::Klartext, info) && info.Err != 0) {
            ValidInfo.ErrorNumber = info.Err;
            return n;
        }
    }
    return nullptr;
}

// Compares the codes that are direct children of each transition node. Attribute groups between
// them are left out, as they describe a code and are not a member of the transition.
TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckUebergang(TTY_ValidInfo& ValidInfo)
{
    for (TYClass_QuarvoTreeNode* n = Items()->GetFirstNode(); n; n = n->GetNext()) {
        if (n->Text() != QString(Transition)) continue;
        std::vector<TSEP3_NodeCodeInfo> codes;
        for (TYClass_QuarvoTreeNode* k = n->GetFirstChild(); k; k = n->GetNextChild(k)) {
            TSEP3_NodeCodeInfo info;
            if (!NodeIsAttributChar(k) && GetNodeCodeInfo(k, 0, TWB_WhatText::Klartext, info))
                codes.push_back(std::move(info));
        }
        // With fewer than two recognised codes there is nothing to compare.
        if (codes.size() < 2) continue;
        // A transition between equal codes is accepted before the types are asked, so it passes
        // even when the code has no transition types.
        bool allEqual = true;
        for (const auto& c : codes)
            allEqual = allEqual && c.TheCode == codes.front().TheCode;
        if (allEqual) continue;
        for (const auto& c : codes)
            if (SEP3TransitionTypes(c).isEmpty()) {
                ValidInfo.ErrorNumber = 4036;
                return c.Node;
            }
        // Each code must share a transition type with every code before it, but not one type
        // common to the whole row: {1,2}, {2,3} and {1,3} pass, because the pairs share 2, 1 and
        // 3.
        for (size_t j = 1; j < codes.size(); ++j) {
            const QList<quint32> mine = SEP3TransitionTypes(codes[j]);
            for (size_t i = 0; i < j; ++i) {
                bool shared = false;
                for (quint32 id : SEP3TransitionTypes(codes[i]))
                    shared = shared || mine.contains(id);
                if (shared) continue;
                ValidInfo.ErrorNumber = 4018;
                ValidInfo.ErrorNumber2 = 4019;
                ValidInfo.ErrorRelNode = codes[j - 1].Node;
                QStringList common;
                // Collects the types common to all codes before the failing one, which
                // FillErrorShowList later turns into a list of codes. For {1,2}, {2,3} and {4} the
                // third code fails and "2" is stored. If the second code fails, the inner loop
                // does not run and all types of the first are stored.
                for (quint32 id : SEP3TransitionTypes(codes[0])) {
                    bool inAll = true;
                    for (size_t k = 1; k < j; ++k)
                        inAll = inAll && SEP3TransitionTypes(codes[k]).contains(id);
                    if (inAll) common << QString::number(id);
                }
                ValidInfo.ErrorExtInfo = common.join(u',');
                return codes[j].Node;
            }
        }
    }
    return nullptr;
}

// For each attribute group, every code the group applies to is paired with every code inside the
// group, and the first pair that breaks a rule ends the check.
TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckAttribut(TTY_ValidInfo& ValidInfo)
{
    // The layer type rule near the end applies to S3PETRO descriptions. For another dictionary
    // petro and sart stay null and both type IDs 0, which switches the rule off.
    const TYClass_Dictionary* petro = DefDict == QLatin1String("S3PETRO") ? Dictionary(DefDict) : nullptr;
    const TYClass_Dictionary* sart = petro ? Dictionary(QStringLiteral("S3SART")) : nullptr;
    const quint32 mainType = petro ? petro->TYPES_GetTypeIDByTypeOption(SEP3Type::OptionMainComponent) : 0;
    const quint32 secondType =
        petro ? petro->TYPES_GetTypeIDByTypeOption(SEP3Type::OptionSecondComponent) : 0;
    for (TYClass_QuarvoTreeNode* group = Items()->GetFirstNode(); group; group = group->GetNext()) {
        if (!NodeIsAttributChar(group)) continue;
        std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>> attributes;
        GetSubCodeList(group, nullptr, attributes);
        std::vector<TSEP3_NodeCodeInfo> attributed;
        TYClass_QuarvoTreeNode* parent = group->ParentNode();
        TSEP3_NodeCodeInfo own;
        if (GetNodeCodeInfo(parent, own)) {
            attributed.push_back(std::move(own));
        } else if (parent) {
            // When the parent is no code itself, the group applies to each code among the parent's
            // children.
            for (TYClass_QuarvoTreeNode* k = parent->GetFirstChild(); k; k = parent->GetNextChild(k)) {
                TSEP3_NodeCodeInfo info;
                if (GetNodeCodeInfo(k, info)) attributed.push_back(std::move(info));
            }
        }
        // The numbers are counted over the whole group before the pairs are checked, because the
        // limit behind 4053 depends on the total and on whether one of them stands in an
        // enumeration.
        int numbers = 0;
        bool numberInEnumeration = false;
        for (const auto& a : attributes)
            if (SEP3IsNumber(*a)) {
                ++numbers;
                const TYClass_QuarvoTreeNode* p = a->Node->ParentNode();
                numberInEnumeration = numberInEnumeration || (p && p->Text() == QString(Enumeration));
            }
        for (const TSEP3_NodeCodeInfo& code : attributed)
            for (const auto& a : attributes) {
                // Stands before the test for a dictionary code, so the rule holds whatever kind of
                // code the group applies to.
                if (a->TheCode == QLatin1String("nf") && attributed.size() > 1) {
                    ValidInfo.ErrorNumber = 4047;
                    return a->Node;
                }
                // A number or Munsell colour has no dictionary code to ask for accepted
                // attributes, so the remaining rules do not apply to it.
                if (!code.DictCode) continue;
                if (SEP3IsNumber(*a)) {
                    const TYClass_QuarvoTreeNode* p = a->Node->ParentNode();
                    // For a code with the number attribute the value is read as a depth and gets
                    // the two checks below.
                    const bool accepts = code.DictCode->HasAttributeID(SEP3Type::NumberAttribute);
                    if (accepts) {
                        const qsizetype point = a->TheCode.indexOf(u'.');
                        // At most two decimals are allowed: "1.25" has 4 - 1 - 1 = 2 and passes,
                        // "1.255" has 5 - 1 - 1 = 3 and gives 4039.
                        if (point >= 0 && a->TheCode.size() - point - 1 > 2) {
                            ValidInfo.ErrorNumber = 4039;
                            return a->Node;
                        }
                        const double depth = a->TheCode.toDouble();
                        // Bounds of 0 and 0 mean that no layer depth is given, so the depth is not
                        // checked. Otherwise both limits belong to the layer.
                        if ((OK != 0 || UK != 0) && !IsDepthInLayerBounds(depth)) {
                            ValidInfo.ErrorNumber = 4038;
                            return a->Node;
                        }
                    }
                    // Numbers joined by "-" form a range, whether or not the code has the number
                    // attribute: at most two values, the first strictly smaller. "1-2" passes,
                    // "2-2" and "2-1" give 4052, "1-2-3" gives 4050.
                    if (p && p->Text() == QString(Transition)) {
                        QList<double> values;
                        for (TYClass_QuarvoTreeNode* k = p->GetFirstChild(); k; k = p->GetNextChild(k)) {
                            TSEP3_NodeCodeInfo info;
                            if (GetNodeCodeInfo(k, info) && SEP3IsNumber(info))
                                values << info.TheCode.toDouble();
                        }
                        if (values.size() > 2) {
                            ValidInfo.ErrorNumber = 4050;
                            return a->Node;
                        }
                        if (values.size() == 2 && !(values[0] < values[1])) {
                            ValidInfo.ErrorNumber = 4052;
                            return a->Node;
                        }
                    }
                    // A code without the number attribute still takes one number, or two when
                    // neither stands in an enumeration. Here the attributed code is returned as
                    // the offending node, not the number.
                    if (!accepts && (numbers > 2 || (numbers > 1 && numberInEnumeration))) {
                        ValidInfo.ErrorNumber = 4053;
                        return code.Node;
                    }
                    // Numbers are done here; the type comparison below is for the other
                    // attributes.
                    continue;
                }
                // One type of the attribute that the code accepts is enough. On failure the
                // attributed code becomes the related node, from which FillErrorShowList reads the
                // accepted attributes.
                bool allowed = false;
                for (quint32 id : SEP3Types(*a))
                    allowed = allowed || code.DictCode->HasAttributeID(id);
                if (!allowed) {
                    ValidInfo.ErrorNumber = 4025;
                    ValidInfo.ErrorNumber2 = 4026;
                    ValidInfo.ErrorRelNode = code.Node;
                    return a->Node;
                }
                // The layer type rule depends on the nesting of the group: it covers counts of 0
                // and 1 in a layer, but 0 alone in a sub-layer.
                if (sart && CountParentAtt(group) < (IsSubLayer ? 1 : 2)) {
                    QString marker(a->FZ);
                    const TYClass_DictionaryCode* layerType =
                        sart->SEARCH_CODEExt(a->TheCode, marker, nullptr);
                    const bool isLayerType = layerType && layerType->HasTypeID(SEP3Type::LayerType);
                    // A type ID of 0 means the dictionary gave no type for that option, so it must
                    // not be compared.
                    if (isLayerType && ((mainType && code.DictCode->HasTypeID(mainType)) ||
                                        (secondType && code.DictCode->HasTypeID(secondType)))) {
                        ValidInfo.ErrorNumber = IsSubLayer ? 4051 : 4029;
                        if (!IsSubLayer) ValidInfo.ErrorNumber2 = 4030;
                        ValidInfo.ErrorRelNode = code.Node;
                        return a->Node;
                    }
                }
            }
    }
    return nullptr;
}

// For S3PETRO, every code outside the attribute groups must be of the main component type. Without
// that dictionary the check passes.
TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckAufzahl(TTY_ValidInfo& ValidInfo)
{
    const TYClass_Dictionary* petro = DefDict == QLatin1String("S3PETRO") ? Dictionary(DefDict) : nullptr;
    if (!petro) return nullptr;
    const quint32 mainType = petro->TYPES_GetTypeIDByTypeOption(SEP3Type::OptionMainComponent);
    bool first = true;
    for (TYClass_QuarvoTreeNode* n = Items()->GetFirstNode(); n; n = DoNextSkipAtt(n)) {
        TSEP3_NodeCodeInfo info;
        if (NodeIsAttributChar(n) || !GetNodeCodeInfo(n, info)) continue;
        // If the dictionary has no main component type, mainType is 0 and the first code found
        // already fails.
        if (!(mainType && info.HasType(mainType))) {
            // The first code of the description and a later one get different messages; both share
            // the second number.
            ValidInfo.ErrorNumber = first ? 4031 : 4027;
            ValidInfo.ErrorNumber2 = 4032;
            // The node is its own related node, because FillErrorShowList starts from there to
            // find the dictionary.
            ValidInfo.ErrorRelNode = n;
            return n;
        }
        first = false;
    }
    return nullptr;
}

// The counterpart of CheckAufzahl for S3SART; DefDict decides which of the two does any work. The
// type is the fixed ID 86, so no dictionary has to be asked for it.
TYClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckSARTFld(TTY_ValidInfo& ValidInfo)
{
    if (DefDict != QLatin1String("S3SART")) return nullptr;
    bool first = true;
    for (TYClass_QuarvoTreeNode* n = Items()->GetFirstNode(); n; n = DoNextSkipAtt(n)) {
        TSEP3_NodeCodeInfo info;
        if (NodeIsAttributChar(n) || !GetNodeCodeInfo(n, info)) continue;
        if (!info.HasType(SEP3Type::LayerType)) {
            ValidInfo.ErrorNumber = first ? 4033 : 4453;
            ValidInfo.ErrorNumber2 = 4452;
            // The list of allowed codes is read from the related node.
            ValidInfo.ErrorRelNode = n;
            return n;
        }
        first = false;
    }
    return nullptr;
}

QString TQuarvoTreeSEP3::GetErrorMsg(const TTY_ValidInfo& ValidInfo)
{
    const qint32 n = ValidInfo.ErrorNumber;
    // The cast also yields null when no related node was set, and the plain message form is used
    // then.
    const auto* rel = dynamic_cast<const TYClass_QuarvoTreeNode*>(ValidInfo.ErrorRelNode);
    // These three messages name the related code: its text replaces "%s".
    if ((n == 4018 || n == 4025 || n == 4029) && rel)
        return SEP3Message(n).replace(QLatin1String("%s"), rel->Text()) + QStringLiteral("\r\r") +
               SEP3Message(ValidInfo.ErrorNumber2);
    if (n != 0) return SEP3Message(n) + QStringLiteral("\r\r") + SEP3Message(ValidInfo.ErrorNumber2);
    // Without an error number the text already stored in the record is returned.
    return ValidInfo.ErrorMessage;
}

// Differs from GetErrorMsg in two ways: the three messages that name a code come without the
// second message, and ErrorMessage is not used when the number is 0.
QString TQuarvoTreeSEP3::GetErrorMsgKAB(const TTY_ValidInfo& ValidInfo)
{
    const qint32 n = ValidInfo.ErrorNumber;
    const auto* rel = dynamic_cast<const TYClass_QuarvoTreeNode*>(ValidInfo.ErrorRelNode);
    if ((n == 4018 || n == 4025 || n == 4029) && rel)
        return SEP3Message(n).replace(QLatin1String("%s"), rel->Text());
    return SEP3Message(n) + QStringLiteral("\r\r") + SEP3Message(ValidInfo.ErrorNumber2);
}

// The result tells whether this kind of error has a list of allowed codes, not whether codes were
// found: it is true with List left as it was when the related node or its dictionary cannot be
// resolved.
bool TQuarvoTreeSEP3::FillErrorShowList(const TTY_ValidInfo& ValidInfo, QStringList& List) const
{
    const qint32 n = ValidInfo.ErrorNumber;
    if (n != 4018 && n != 4025 && n != 4027 && n != 4031 && n != 4033 && n != 4453) return false;
    auto* rel = dynamic_cast<TYClass_QuarvoTreeNode*>(ValidInfo.ErrorRelNode);
    TSEP3_NodeCodeInfo info;
    if (!rel || !GetNodeCodeInfo(rel, info)) return true;
    // AlterDict goes before DicDesc when it is set, so the type IDs are looked up in that
    // dictionary.
    const TYClass_Dictionary* dic = Dictionary(info.AlterDict.isEmpty() ? info.DicDesc : info.AlterDict);
    if (!dic || !info.TypOK) return true;
    QStringList ids;
    int listNumber = 0;
    if (n == 4018) {
        // Empty parts are skipped, so an empty ErrorExtInfo gives no ID instead of one blank ID.
        // List number 1 goes with these transition types, 0 with the IDs of the other errors.
        ids = ValidInfo.ErrorExtInfo.split(u',', Qt::SkipEmptyParts);
        listNumber = 1;
    } else if (n == 4025) {
        // The related node of 4025 is the attributed code, so the attributes it accepts are what
        // may be offered.
        if (info.DictCode && info.DictCode->CodeTypes())
            for (quint32 id : SEP3IDs(info.DictCode->CodeTypes()->Attributes()))
                ids << QString::number(id);
    } else if (n == 4033 || n == 4453) {
        ids << QString::number(SEP3Type::LayerType);
    } else {
        // What remains are 4027 and 4031 from CheckAufzahl, which both ask for a main component.
        ids << QString::number(dic->TYPES_GetTypeIDByTypeOption(SEP3Type::OptionMainComponent));
    }
    dic->TYPES_GetCodesByTypeList(listNumber, ids, true, List);
    return true;
}
