ZGeneral]
velocityfactor=Ge@Vari๗รรรรรรรรรรรรรรรรรรรdealer=รรรรรรรรรรรรรรรรร@DateTime(รรรnam@Varmanufiant(\0\0\0\t\xff\xff\ffiÿÿÿant(1
ant)
