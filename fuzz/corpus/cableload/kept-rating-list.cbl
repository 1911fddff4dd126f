[General]
pf1=,@DateTime(10
