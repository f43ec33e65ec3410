<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AttackLab</name>
    <message numerus="yes">
        <source>%1: about %2 years with all %n cores</source>
        <translation>
            <numerusform>%1: about %2 years with its one core</numerusform>
            <numerusform>%1: about %2 years with all %n cores</numerusform>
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
</TS>
