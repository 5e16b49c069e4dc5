// Gauss-Krueger coordinates on the Bessel 1841 ellipsoid: geographic
// coordinates (degrees) to easting and northing (metres) in strips of 3
// degrees and back, the move of a point into another meridian strip, the
// sheet numbers of the 1:25,000 map series (TK25), and the datum
// transformation of Gauss-Krueger coordinates between the Krassowsky 1940 and
// the Bessel 1841 ellipsoid.
//
// The easting carries the zone (the central meridian divided by 3) in its
// millions plus 500,000 m; the northing has no false northing. Arithmetic is
// done in long double; arguments and results are doubles.
//
// The datum transformation keeps its own Bessel constants (inverse
// flattening 299.15281285 and tabulated arc constants), apart from the
// projection's (299.1528129): the two sets come from different sources and
// are not to be merged.
#pragma once

#include <QString>

// Meridian argument that lets GeographicToGK and GKToMeridian choose the
// strip from the longitude.
inline constexpr double GKAutomaticMeridian = 1000;

// Latitude and longitude in degrees; the central meridian in degrees (a
// meridian that is not a multiple of 3 is projected on exactly, the easting's
// zone prefix uses the nearest multiple), or GKAutomaticMeridian.
void GeographicToGK(double Latitude, double Longitude, double Meridian, double& Easting, double& Northing);
// The zone comes from the easting; the longitude is brought into 0 to 360.
void GKToGeographic(double Northing, double Easting, double& Latitude, double& Longitude);
// The point in the strip of the meridian (GKAutomaticMeridian: its natural
// strip); unchanged when it already lies in that strip.
void GKToMeridian(double Meridian, double Northing, double Easting, double& NewEasting, double& NewNorthing);

// Row * 100 + column of the TK25 sheet holding the point: rows are bands of
// 6' of latitude counted southward from 56 degrees N, columns bands of 10' of
// longitude counted eastward from 5 degrees 50' E. 0 for a point whose
// geographic coordinates are not finite or lie far outside any sheet.
qint32 CalcTK25SheetNumber(double Northing, double Easting);
// The sheet number with zeros in front to at least four digits.
QString TK25SheetNumberStr(double Northing, double Easting);
// The sheet number text when the easting lies in [2,385,930, 5,614,070] and
// the northing in [5,207,809, 6,208,935] (bounds inside), else empty.
QString TK25SheetNumberFromGK(double Northing, double Easting);

// Krassowsky (ToKrassowsky false: the input) to Bessel (the output), or the
// reverse. A strip width of 3 selects 3 degree strips, any other value 6
// degree strips; the destination zone follows from the transformed
// longitude. False, with both results the invalid value, for a coordinate
// that is not finite or whose footpoint latitude does not converge.
bool GKDatumTransform(bool ToKrassowsky, int SourceStripWidth, int DestinationStripWidth, double Northing,
                      double Easting, double& ResultNorthing, double& ResultEasting);
