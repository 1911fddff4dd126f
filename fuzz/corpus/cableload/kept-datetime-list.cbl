[General]
impedance=,@DateTime(10
