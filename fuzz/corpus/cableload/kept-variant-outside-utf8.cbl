ZGeneral]
velocityfactor=x,@Vari÷ÿÿÿant(1
