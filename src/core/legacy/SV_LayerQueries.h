// The old layer-query files ("Quarvo-YLQOBJECT" up to version Hi 7): the
// root TSVQ_Classification with its clauses, layers, packets, sequences,
// operation lists and calculations. Read only; the layer queries convert
// the tree into their current definitions.
#pragma once

#include "core/legacy/SV_QTC.h"
#include "core/legacy/TColl.h"

// The stream identifier of layer-query files.
inline constexpr QStringView LayerQueryStreamID = u"Quarvo-YLQOBJECT";

// An item with a 16-bit ID and a name (no stream ID of its own).
class TSVO_IDNameObj : public TSObject {
    TS_CLASS(TSVO_IDNameObj, TSObject)
public:
    void Load(TSReader& R) override;

    quint16 ObjID = 0;
    QString ObjName;
};

// An ID and a name with a comma-separated ID list.
class TSVQ_IDSammlung : public TSVO_IDNameObj {
    TS_CLASS(TSVQ_IDSammlung, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;

    QString IDList;
};

// A classification, a generalisation and a profile type: read alike.
class TSVQ_Klass : public TSVQ_IDSammlung {
    TS_CLASS(TSVQ_Klass, TSVQ_IDSammlung)
};
class TSVQ_General : public TSVQ_IDSammlung {
    TS_CLASS(TSVQ_General, TSVQ_IDSammlung)
};
class TSVQ_Abfolge : public TSVQ_IDSammlung {
    TS_CLASS(TSVQ_Abfolge, TSVQ_IDSammlung)
};

// A code condition.
class TSVQ_SearchDef : public TSObject {
    TS_CLASS(TSVQ_SearchDef, TSObject)
public:
    void Load(TSReader& R) override;

    QString SingleDef;
    QString SingleQuant;
    QString SingleFZ;
};

class TSVQ_Clausel : public TSVO_IDNameObj {
    TS_CLASS(TSVQ_Clausel, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;

    qint32 ClauselOpt = 0;
    QString ClauselField;
    std::unique_ptr<TSVQ_SearchDef> ClauselDef;
    TSVQ_CodePosTree ClauselTree = qcpt_egal;
    TSVQ_CodePosMain ClauselMain = qcpm_egal;
    bool ClauselMainUeb = false;
    bool ClauselMainAuf = false;
    std::unique_ptr<TSVQ_SearchDef> ClauselMainMust;
    TSVQ_CodePosOnlyExcl ClauselMainOE = qcp_only;
    std::unique_ptr<TSVQ_SearchDef> ClauselMainOEDef;
    TSVQ_CodePosAttr ClauselAttr = qcpa_egal;
    std::unique_ptr<TSVQ_SearchDef> ClauselAttrMust;
    TSVQ_CodePosOnlyExcl ClauselAttrOE = qcp_only;
    std::unique_ptr<TSVQ_SearchDef> ClauselAttrOEDef;
};

// A layer definition; the result expression came with version Hi 2.
class TSVQ_Layer : public TSVO_IDNameObj {
    TS_CLASS(TSVQ_Layer, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;

    qint32 LayerOpt = 0;
    QString LayerDef;
    TSVQ_LayerSearch LayerSearch = qls_egal;
    TSVQ_LayerSub LayerSub = qsu_egal;
    QString LayerSubMust;
    TSVQ_LayerSubOnlyExcl LayerSubOE = qsu_only;
    QString LayerSubOEDef;
    TSVQ_GrundWasser LayerWasser = qlw_egal;
    qint16 LayerSignIdx = 0;
    quint32 LayerSignCol = 0;
    quint32 LayerSignBCol = 0;
    quint32 LayerGUID = 0;
    QString LayerExpr;
};

class TSVQ_Paket : public TSVO_IDNameObj {
    TS_CLASS(TSVQ_Paket, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;

    QString LayerList;
    quint8 Dummy1 = 0;
    bool UseMaechtEinzel = false;
    double MaechtEinzel = 0;
    bool UseMaechtSumme = false;
    double MaechtSumme = 0;
    bool UseAnzahlEinzel = false;
    qint16 AnzahlEinzel = 0;
    bool LegeMaechtFest = false;
    bool MaechtIncZw = false;
    double MinMaecht = 0;
    double MaxMaecht = 0;
    quint8 MinGEDummy = 0;
    quint8 MaxGEDummy = 0;
    qint16 PaketSignIdx = 0;
    quint32 PaketSignCol = 0;
    quint32 PaketSignBCol = 0;
    QString StockNrList;
    QString PaketExpr;
    quint32 PaketGUID = 0;
};

// A sequence of packets; the storey list came with version Hi 6.
class TSVQ_Folge : public TSVO_IDNameObj {
    TS_CLASS(TSVQ_Folge, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;

    QString FolgeDef;
    qint16 FolgeSignIdx = 0;
    quint32 FolgeSignCol = 0;
    quint32 FolgeSignBCol = 0;
    quint32 FolgeGUID = 0;
    bool TiefenCheck = false;
    double TiefeMin = 0;
    double TiefeMax = 0;
    TSVQ_FolgenTiefe TiefenBereich = qlf_begin;
    TSVQ_GrundWasser FolgeWasser = qlw_egal;
    QString StockNrList;
};

// A calculation; the generalisation ID came with version Hi 7.
class TSVQ_Calculation : public TSVO_IDNameObj {
    TS_CLASS(TSVQ_Calculation, TSVO_IDNameObj)
public:
    void Load(TSReader& R) override;

    TSVQ_CalcBasis CalcBasis = qlc_layer;
    quint16 BasisID = 0;
    QString Formel;
    quint16 GeneralID = 0;
};

// A collection field of one item class (no stream ID of its own). A stored
// none reads as an empty list.
class TSVQ_ObjColl : public TSObject {
    TS_CLASS(TSVQ_ObjColl, TSObject)
public:
    void Load(TSReader& R) override;
    // The class every item must have.
    virtual const TSClassInfo& ItemClass() const;
    // An empty collection of class T.
    template <class T>
    static std::unique_ptr<T> CreateEmpty()
    {
        auto c = std::make_unique<T>();
        c->Objekte = std::make_unique<TColl>();
        return c;
    }
    // Takes over the items of a plain TColl of older files, which must hold
    // items of the item class only; the list is emptied.
    void TakeOverItems(TColl& Plain);

    qsizetype Count() const { return Objekte ? Objekte->Count() : 0; }
    template <class T>
    const T* Item(qsizetype I) const
    {
        return Objekte->AtAs<T>(I);
    }

    std::unique_ptr<TColl> Objekte;
};

#define SVQ_LEGACY_COLLECTION(Name, Item)                                                                    \
    class Name : public TSVQ_ObjColl {                                                                       \
        TS_CLASS(Name, TSVQ_ObjColl)                                                                         \
    public:                                                                                                  \
        const TSClassInfo& ItemClass() const override { return Item::SClass; }                               \
    };
SVQ_LEGACY_COLLECTION(TSVQ_Clausels, TSVQ_Clausel)
SVQ_LEGACY_COLLECTION(TSVQ_Layers, TSVQ_Layer)
SVQ_LEGACY_COLLECTION(TSVQ_Pakete, TSVQ_Paket)
SVQ_LEGACY_COLLECTION(TSVQ_Folgen, TSVQ_Folge)
SVQ_LEGACY_COLLECTION(TSVQ_Klassen, TSVQ_Klass)
SVQ_LEGACY_COLLECTION(TSVQ_Generals, TSVQ_General)
SVQ_LEGACY_COLLECTION(TSVQ_Abfolgen, TSVQ_Abfolge)
SVQ_LEGACY_COLLECTION(TSVQ_Calculations, TSVQ_Calculation)
#undef SVQ_LEGACY_COLLECTION

// Root of "Quarvo-YLQOBJECT": owns its eight collections, every one present
// after a load (empty where the version has none).
class TSVQ_Classification : public TSObject {
    TS_CLASS(TSVQ_Classification, TSObject)
public:
    void Load(TSReader& R) override;

    QString Descriptor;
    QString SignDesc;
    QString GUDicDesc;
    double ModiTimeStamp = 0;
    std::unique_ptr<TSVQ_Clausels> CLClausels;
    std::unique_ptr<TSVQ_Layers> CLLayers;
    std::unique_ptr<TSVQ_Klassen> CLKlassen;
    std::unique_ptr<TSVQ_Pakete> CLPakete;
    std::unique_ptr<TSVQ_Generals> CLGenerals;
    std::unique_ptr<TSVQ_Folgen> CLFolgen;
    std::unique_ptr<TSVQ_Abfolgen> CLAbfolgen;
    std::unique_ptr<TSVQ_Calculations> CLCalculations;
};

void RegisterLegacyLayerQueryClasses();
