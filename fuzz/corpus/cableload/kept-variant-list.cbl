[General]
velocityfactor=x,@Variant(1
