#pragma once

// Shape, size and place of the orbit on the drawing surface, in centimetres.
// All fields are 0 until neueEllipse has run.
struct OrbitState {
    double e = 0;  // numerical eccentricity, 0 .. 0.9999
    double a = 0;  // semi-major axis, also the radius of the auxiliary circle
    double b = 0;  // semi-minor axis
    double mx = 0; // centre of ellipse and auxiliary circle
    double my = 0;

    // Derives a, b, mx and my from e and from T, the top edge of the eccentricity label
    // in centimetres (a single-precision number, as the window reports it).
    void neueEllipse(float T);

    // The right focus, where the sun stands. The frame takes the sun's place from it, and the
    // figure from the frame.
    double focusX() const { return e * a + mx; }
};
