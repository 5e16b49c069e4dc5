// The distribution functions the regressions and trend fits test with:
// the standard normal, Student's t, Fisher's F and the chi-square
// distribution, each with its cumulative distribution function, its upper
// tail and its quantile function. They rest on the regularised incomplete
// beta and gamma functions (continued fractions and series). Upper tails are
// computed directly, never as 1 - CDF, so that a p-value of 3E-9 keeps its
// twelve digits.
//
// A quantile of a probability outside (0, 1), or with a degree of freedom
// that is not positive, is NaN: the caller reports it (a critical value of
// 0 would pass for a result).
#pragma once

// The regularised incomplete beta function I_x(a, b) and gamma functions
// P(a, x) and Q(a, x) = 1 - P(a, x). NaN for arguments outside their domains.
double IncompleteBetaRegularized(double A, double B, double X);
double IncompleteGammaLowerRegularized(double A, double X);
double IncompleteGammaUpperRegularized(double A, double X);

double NormalCdf(double X);
// Wichura's AS 241 (about 16 digits).
double NormalQuantile(double P);

double StudentTCdf(double Nu, double T);
double StudentTUpperTail(double Nu, double T);
double StudentTQuantile(double Nu, double P);

double FisherFCdf(double Nu1, double Nu2, double F);
double FisherFUpperTail(double Nu1, double Nu2, double F);
double FisherFQuantile(double Nu1, double Nu2, double P);

double ChiSquareCdf(double Nu, double X);
double ChiSquareUpperTail(double Nu, double X);
double ChiSquareQuantile(double Nu, double P);
