#pragma once
// Tamblin::Easing, the normalised easing curves of the Tamblin utilities (Vimmet::Easing in
// core/tweens/vimmet_easing.h is the same set under the developer library's name).
//
// Every curve takes k, normally 0..1, and gives 0 at k = 0 and 1 at k = 1, bar the overshooting
// families. Nothing clamps k: values outside 0..1 extrapolate the formula. Pure and thread-safe.
namespace Tamblin {

class Easing {
public:
    static float Linear(float k);

    class Quadratic {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    class Cubic {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    class Quartic {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    class Quintic {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    class Sinusoidal {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    // In and Out pin their far ends exactly (0 at k = 0, 1 at k = 1), InOut pins both.
    class Exponential {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    class Circular {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    // Period 0.4. In and Out are pinned at both ends; InOut is not, so it starts a hair below 0
    // and ends a hair above 1.
    class Elastic {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    class Back {
    public:
        static inline const float s = 1.70158f;            // overshoot of In and Out
        static inline const float s2 = 1.70158f * 1.525f;  // overshoot of InOut
        static float In(float k);
        static float In(float k, float overShoot);
        static float Out(float k);
        static float InOut(float k);
    };
    class Bounce {
    public:
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
};

}  // namespace Tamblin
