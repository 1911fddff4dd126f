[General]
name=Rated
k1=0
k2=0
k3=0.01
vmax=1900
vkind=rf_peak
