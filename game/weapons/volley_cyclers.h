#pragma once

// Each call is one frame of a held fire key: the cycler's counter advances
// by 1 and fires at most one volley when it lands on a fire point. A counter
// keeps its value while the key is up, so the next press carries on the
// cycle. Two keys on one cycler call it twice in a frame.
void CycleShotVolleyA();  // N: a volley every 3rd call, 49 to a 147-call cycle
void CycleShotVolleyB();  // V: every 4th call, 25 to a 100-call cycle
void CycleShotVolleyC();  // B, Ctrl, right button: as B
void CycleShotVolleyD();  // C, Shift, left button: as B
void CycleBombVolley();   // M: bomb groups over a 48-call cycle
