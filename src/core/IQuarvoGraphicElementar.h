// What the hint frames read of a drawing's element: its layer, its protocol
// text and its problem report; and the position frame its position record
// opens. The graphic element implements it; an object
// below one (or a scene that stands for one) finds it through
// TY_Quarvo::GetParentGraphicElementar.
#pragma once

#include <QString>
#include <QtGlobal>

struct TY_ClassInfo;

// An element's report of why it is not shown as expected. The ids are string
// resources; a text, when not empty, takes precedence over its id.
struct TYL_ProblemInfo {
    quint16 TheProblem = 0;
    quint16 TheLoesung = 0;
    QString TheProblemStr;
    QString TheLoesungStr;
};

// The problem of an element without a problem: "The element will be shown correctly."
inline constexpr quint16 TYL_NoProblem = 1180;

class IQuarvoGraphicElementar {
public:
    static constexpr const char* IID = "13E2F2A4-C4C2-478D-BB49-9829237EDBE2";
    virtual ~IQuarvoGraphicElementar() = default;
    virtual void GetLayerName(qint32& LayerNumber, QString& LayerName) const = 0;
    virtual void GetProtokoll(QString& Text) const = 0;
    virtual void HandleProblemInfo(TYL_ProblemInfo& Info) = 0;
    // The frame key of the element's position record (groups and object
    // frames name their own); none: the plain position frame.
    virtual const TY_ClassInfo* PositionFrameKey() const { return nullptr; }
};
