// Public reference data sets of the regression tests, as R ships them
// (anscombe, stackloss, longley), each as a design with the constant column
// where the test wants it and the response.
#pragma once

#include <Eigen/Dense>

namespace regression_testdata {

// Anscombe's quartet, set I: x1, y1.
inline void AnscombeI(Eigen::VectorXd& X, Eigen::VectorXd& Y)
{
    X.resize(11);
    Y.resize(11);
    X << 10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5;
    Y << 8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68;
}

// stackloss: Air.Flow, Water.Temp, Acid.Conc. and the constant last; stack.loss.
inline void StackLoss(Eigen::MatrixXd& X, Eigen::VectorXd& Y)
{
    static const double rows[21][4] = {{80, 27, 89, 42}, {80, 27, 88, 37}, {75, 25, 90, 37}, {62, 24, 87, 28},
                                       {62, 22, 87, 18}, {62, 23, 87, 18}, {62, 24, 93, 19}, {62, 24, 93, 20},
                                       {58, 23, 87, 15}, {58, 18, 80, 14}, {58, 18, 89, 14}, {58, 17, 88, 13},
                                       {58, 18, 82, 11}, {58, 19, 93, 12}, {50, 18, 89, 8},  {50, 18, 86, 7},
                                       {50, 19, 72, 8},  {50, 19, 79, 8},  {50, 20, 80, 9},  {56, 20, 82, 15},
                                       {70, 20, 91, 15}};
    X.resize(21, 4);
    Y.resize(21);
    for (int i = 0; i < 21; ++i) {
        X(i, 0) = rows[i][0];
        X(i, 1) = rows[i][1];
        X(i, 2) = rows[i][2];
        X(i, 3) = 1;
        Y[i] = rows[i][3];
    }
}

// longley: the constant first, GNP.deflator, GNP, Unemployed, Armed.Forces,
// Population, Year; Employed.
inline void Longley(Eigen::MatrixXd& X, Eigen::VectorXd& Y)
{
    static const double rows[16][7] = {{83.0, 234.289, 235.6, 159.0, 107.608, 1947, 60.323},
                                       {88.5, 259.426, 232.5, 145.6, 108.632, 1948, 61.122},
                                       {88.2, 258.054, 368.2, 161.6, 109.773, 1949, 60.171},
                                       {89.5, 284.599, 335.1, 165.0, 110.929, 1950, 61.187},
                                       {96.2, 328.975, 209.9, 309.9, 112.075, 1951, 63.221},
                                       {98.1, 346.999, 193.2, 359.4, 113.270, 1952, 63.639},
                                       {99.0, 365.385, 187.0, 354.7, 115.094, 1953, 64.989},
                                       {100.0, 363.112, 357.8, 335.0, 116.219, 1954, 63.761},
                                       {101.2, 397.469, 290.4, 304.8, 117.388, 1955, 66.019},
                                       {104.6, 419.180, 282.2, 285.7, 118.734, 1956, 67.857},
                                       {108.4, 442.769, 293.6, 279.8, 120.445, 1957, 68.169},
                                       {110.8, 444.546, 468.1, 263.7, 121.950, 1958, 66.513},
                                       {112.6, 482.704, 381.3, 255.2, 123.366, 1959, 68.655},
                                       {114.2, 502.601, 393.1, 251.4, 125.368, 1960, 69.564},
                                       {115.7, 518.173, 480.6, 257.2, 127.852, 1961, 69.331},
                                       {116.9, 554.894, 400.7, 282.7, 130.081, 1962, 70.551}};
    X.resize(16, 7);
    Y.resize(16);
    for (int i = 0; i < 16; ++i) {
        X(i, 0) = 1;
        for (int j = 0; j < 6; ++j)
            X(i, j + 1) = rows[i][j];
        Y[i] = rows[i][6];
    }
}

// R's lm coefficients on longley (the certified values of this data set,
// in R's units): the intercept first, then the six columns.
inline Eigen::VectorXd LongleyCoefficients()
{
    Eigen::VectorXd b(7);
    b << -3482.25863459582, 0.0150618722713733, -0.0358191792925910, -0.0202022980381683, -0.0103322686717359,
        -0.0511041056535807, 1.82915146461355;
    return b;
}

}  // namespace regression_testdata
