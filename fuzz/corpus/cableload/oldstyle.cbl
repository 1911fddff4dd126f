[General]
manufacturer=M\xfcller
name="RG-58, 50 Ohm"
remarks=erste\nzweite
used0=true
k1=0.01
k2=1e-05
k3=0.1
f0=1.8
d0=0.5
[Other]
note=kept
