<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AttackChart</name>
    <message numerus="yes">
        <source>Forecast on %n cores, to the sizes in use</source>
        <translation>
            <numerusform>Forecast on its one core, to the sizes in use</numerusform>
            <numerusform>Forecast on %n cores, to the sizes in use</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AttackLab</name>
    <message numerus="yes">
        <source>Pollard rho on all %n cores of this machine, at what a step costs on each size&apos;s own arithmetic (on one core: %1 steps a second at 64 bits, %2 at 128, %3 at 256, %4 at 521), the start and the waiting left out:</source>
        <translation>
            <numerusform>Pollard rho on this machine&apos;s one core, at what a step costs on each size&apos;s own arithmetic (on one core: %1 steps a second at 64 bits, %2 at 128, %3 at 256, %4 at 521), the start and the waiting left out:</numerusform>
            <numerusform>Pollard rho on all %n cores of this machine, at what a step costs on each size&apos;s own arithmetic (on one core: %1 steps a second at 64 bits, %2 at 128, %3 at 256, %4 at 521), the start and the waiting left out:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 steps of the %3 expected (√(πn/4)), %4 distinguished points, %5 s, %n threads in the latest of its runs</source>
        <translation>
            <numerusform>%1: %2 steps of the %3 expected (√(πn/4)), %4 distinguished points, %5 s, one thread in the latest of its runs</numerusform>
            <numerusform>%1: %2 steps of the %3 expected (√(πn/4)), %4 distinguished points, %5 s, %n threads in the latest of its runs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PohligHellmanPage</name>
    <message numerus="yes">
        <source>In the subgroup of order %1: P′ = (n/%1)·P = %2, Q′ = %3; digits %4 base %5, so k ≡ %6 (mod %1), after %n group operations</source>
        <translation>
            <numerusform>In the subgroup of order %1: P′ = (n/%1)·P = %2, Q′ = %3; digits %4 base %5, so k ≡ %6 (mod %1), after %n group operation</numerusform>
            <numerusform>In the subgroup of order %1: P′ = (n/%1)·P = %2, Q′ = %3; digits %4 base %5, so k ≡ %6 (mod %1), after %n group operations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n group operations in all; rho on a prime order of this size needs about %1.</source>
        <translation>
            <numerusform>%n group operation in all; rho on a prime order of this size needs about %1.</numerusform>
            <numerusform>%n group operations in all; rho on a prime order of this size needs about %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeTutor</name>
    <message numerus="yes">
        <source>%n hint(s) used</source>
        <translation>
            <numerusform>%n hint used</numerusform>
            <numerusform>%n hints used</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 right, %n hint(s)</source>
        <translation>
            <numerusform>%1 of %2 right, %n hint</numerusform>
            <numerusform>%1 of %2 right, %n hints</numerusform>
        </translation>
    </message>
</context>
</TS>
