name=X
k1=@Variant(\0\0\0\t\xff\xff\xff\xf0)
