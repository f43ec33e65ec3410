\\ Reference values for the Montgomery and Edwards forms over every prime of the grid,
\\ worked out on their long Weierstrass models: By^2 = x^3 + Ax^2 + x is
\\ Y^2 = X^3 + ABX^2 + B^2X with (X, Y) = (Bx, B^2y), and ax^2 + y^2 = 1 + dx^2y^2 is the
\\ Montgomery curve of A = 2(a + d)/(a - d), B = 4/(a - d) with u = (1 + y)/(1 - y), v = u/x.
\\ Points are [x, y] and O is [0], as elladd writes it.
\\
\\ One line a curve: the form, p and the two coefficients; the points in x-then-y order;
\\ then for every ordered pair (P_i, P_j) the index of P_i + P_j (-1 for O); then the
\\ order of every point.

\\ An element of F_p as an integer: elladd answers with finite-field elements.
z(x) = if(type(x) == "t_FFELT", polcoef(x.pol, 0), lift(x));
mw(P, A, B, p) = if(#P == 1, [0], [Mod(B * P[1], p), Mod(B^2 * P[2], p)]);
wm(Q, A, B, p) = if(#Q == 1, [0], [z(Q[1] / B), z(Q[2] / B^2)]);
\\ Edwards to Montgomery and back; (0, 1) is the neutral element, (0, -1) the point (0, 0).
em(P, p) = my(x = Mod(P[1], p), y = Mod(P[2], p), u); \
  if(x == 0, if(y == 1, [0], [Mod(0, p), Mod(0, p)]), u = (1 + y) / (1 - y); [u, u / x]);
me(Q, p) = my(u, v); if(#Q == 1, [0, 1], u = Mod(Q[1], p); v = Mod(Q[2], p); \
  if(u == 0, [0, p - 1], [lift(u / v), lift((u - 1) / (u + 1))]));

emit(tag, p, c1, c2, pts, E, tow, fromw) = \
  my(n = #pts, idx = Map(), R); \
  for(i = 1, n, mapput(idx, pts[i], i - 1)); \
  print1(tag, " ", p, " ", c1, " ", c2, "|"); \
  for(i = 1, n, print1(pts[i][1], ",", pts[i][2], " ")); \
  print1("|"); \
  for(i = 1, n, for(j = 1, n, \
    R = fromw(elladd(E, tow(pts[i]), tow(pts[j]))); \
    print1(if(#R == 1, -1, mapget(idx, R)), " "))); \
  print1("|"); \
  for(i = 1, n, print1(ellorder(E, tow(pts[i])), " ")); \
  print();

{
forprime(p = 3, 17,
  for(A = 0, p - 1, for(B = 1, p - 1,
    if(Mod(A^2 - 4, p) == 0, next);
    my(E = ellinit([0, A * B, 0, B^2, 0], p), pts = List());
    for(x = 0, p - 1, for(y = 0, p - 1, if(Mod(B * y^2 - x^3 - A * x^2 - x, p) == 0, listput(pts, [x, y]))));
    emit("M", p, A, B, Vec(pts), E, P -> mw(P, A, B, p), Q -> wm(Q, A, B, p))));
  for(a = 1, p - 1, for(d = 1, p - 1,
    if(a == d || !issquare(Mod(a, p)) || issquare(Mod(d, p)), next);
    my(A = lift(2 * (a + d) / Mod(a - d, p)), B = lift(4 / Mod(a - d, p)));
    my(E = ellinit([0, A * B, 0, B^2, 0], p), pts = List());
    for(x = 0, p - 1, for(y = 0, p - 1, if(Mod(a * x^2 + y^2 - 1 - d * x^2 * y^2, p) == 0, listput(pts, [x, y]))));
    emit("E", p, a, d, Vec(pts), E, P -> mw(em(P, p), A, B, p), Q -> me(wm(Q, A, B, p), p)))));
}

\\ Which Weierstrass curves have a Montgomery model, and which a complete Edwards one, found
\\ by isomorphism classes rather than by roots: y^2 = x^3 + a'x + b' is y^2 = x^3 + ax + b
\\ over F_p when a' = u^4 a and b' = u^6 b (over F_3 also b' = u^6 (b + ar + r^3), x -> x + r).
\\ One line a curve: W, p, a and b; then 1 or 0 for each model.
markclass(~T, p, a, b) = \
  for(u = 1, p - 1, for(r = 0, if(p == 3, p - 1, 0), \
    T[lift(Mod(u^4 * a, p)) + 1, lift(Mod(u^6 * (b + a * r + r^3), p)) + 1] = 1));
\\ The short Weierstrass model of By^2 = x^3 + Ax^2 + x, x = Bx' - A/3: over F_3 (where only
\\ A = 0 is not singular) y^2 = x^3 + x/B^2.
shortw(A, B, p) = if(p == 3, [lift(Mod(1, p) / B^2), 0], \
  [lift(Mod(3 - A^2, p) / (3 * B^2)), lift(Mod(2 * A^3 - 9 * A, p) / (27 * B^3))]);

{
forprime(p = 3, 17,
  my(M = matrix(p, p), Ed = matrix(p, p), w);
  for(A = 0, p - 1, for(B = 1, p - 1,
    if(Mod(A^2 - 4, p) == 0, next);
    w = shortw(A, B, p); markclass(~M, p, w[1], w[2])));
  for(a = 1, p - 1, for(d = 1, p - 1,
    if(a == d || !issquare(Mod(a, p)) || issquare(Mod(d, p)), next);
    w = shortw(lift(2 * (a + d) / Mod(a - d, p)), lift(4 / Mod(a - d, p)), p); markclass(~Ed, p, w[1], w[2])));
  for(a = 0, p - 1, for(b = 0, p - 1,
    if(Mod(4 * a^3 + 27 * b^2, p) == 0, next);
    print("W ", p, " ", a, " ", b, "|", M[a + 1, b + 1], " ", Ed[a + 1, b + 1]))));
}
