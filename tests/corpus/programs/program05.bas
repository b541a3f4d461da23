100 a=1 "x  y"
110 sound 1,2
120 close #1:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
121 play "TALK文エラー[]"
122 name "a" as "b":pset (a,b),3
127 get @(0,0)-(7,7),a%:bload "c",&h100
128 data cあ
129 talk "zz"
229 auto 100,10
230 00 :
dim a(n)
232 open f$ as n
242 play "rya ryu rye ryo gya gyu gye gyo zya zyu zye zyo bya byu bye byo pya pyu pye pyo "
342 10進数エラー[1.5]
352 wait &h10,1
353 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1):total=tot+1:tota=2
354 console 0,25,0,1,0
359 for i=1 to n step 2:s=s+a(i):next i
369 input #-1,a$
379 a$="f2ka:v=a+;"
389 get #1,
489 for i=1 to 9 step -1:next i
490 ' `
500 print "a$(1,2,3,4,5)"
510 cls:en#d
511 renum 100,a
516 a$=- 5":a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
517 data &h1eqv 2
522 play "x t o 5"
532 PLAY "+5"
542 g,7),a%
552 print "MML.エラー[X]"
562 poke &hfa00,peek(&hfa01):list 10-20
572 let a=1
672 error 5
677 play ,,"c"
678 error 5
778 circle (100,100),50,1
 788  on error goto 2030
789 circle (100,100),0,1
799 if a$<b$ or c>=d then print "x" else print "y"
809 a$="  1g"
819 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0):next
829 talk"abc"
839 X$=DSKI$(0,1,2)
849 6進数エラー[&H1]
859 x=time
959 next

979 prin$+1
989 kill "x"
1089 def fna=1
1094 cload *a
1089 play "o4t120l8v15c+d-e#":resume next
1114 )
1214 x=asc(1))))
1224 print "a"
1234 auto 100,
1244 talk "-1"
1254 a$="(a$+b$"
1259 restore 2465:run 979
1269 .e3
1279 DATA 1,2,"AB",&HFF,-3
1284 input#1
1289 if a=len("a then b") then 10
1299 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
1300 play "errx":x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
1305 gosub 100
1315 dim a (1 , 2)
1415 data f2ka:va+;
1425 goto x
1426 name "a" as 1

1428 data to 5
1433 進数エラー[O4C]
1443 get #f,r
1453 a$="val(a$)"
1463 on k+1 gosub 189,3520,24071
1468 tron:troff
1463 play "c","d","e","f","g","a":a=
1578 GO SUB 100
1678 a$="or"
1688 print "a (i, 1)"
1698 print @p,a$:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
1699 data ta ta ta tan(1)
1799 IF A PRINT
1804 PRINT "F7KA"
1805 data " ",1
1815 data "abg:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
1825 PLAY "AB $ (1)"
1835 locate 1,2
1845 play "  cde":next
1855 play "o4c"
1860 進数エラー[ZZ]
1870 play "zz":print "yy"
1970 pset (a,b),3
1975 play "zz":next
1985 dim a(10),b$(3,3)
1990 x.
2000 bload "f",
2010 talk "k "k "f1kon'nitiwa."
2020 dim a(10),b$(3,3)
2010 print "ab"
2040 x=
2050 console 0,24,0
2051 DAA LOC(1)
2056 csab"
2066 print a$+1
2067 PUT@ (0,0),A,PRあESET
2068 play "o=v+;c"
2078 x=a bs(1)
2088 進数エラー[1G]
2188 print "not (a=b)"
2189 bgm 1:bload "c",&h100
2199 data z z,"zz"
2204 data a
2209 .5
2210 roll ,,y
2220 data a< >b
2230 erase a
2330 e5
2430 LIST V
2440 list 100

2455 letter=1:for i=1 to n step 2:s=s+a(i):next i
2465 LISTP 1 00
2475 on x goto 1453,516
2575 X=NOT -A
2585 :auto 100,10
2590 :list v
2600 data ""
2610 PUT@ (0L,0),A$,XOR:LOCATE 1,2
2611 bload "f",
2621 on x) goto 10
2622 X=A$
2632 merge "m"
2642 roll 1
2652 rem a remark:goto 9
2752 a$="a$"
2852 data 1,2,"ab",&hff,-3:b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
2952 x$=""
2957 a$="a	 	="
2962 if a$=1 then 20
3062 進数エラー[ZZ]:tron:troff
auto
3082 a$="m64?"
3092 lcopy
3097 z=abs(sin(a)*cos(b))
3107 lst -:' note
3117 dim a(10),b),b),b),b$(3,3)
3127 a (i, j+1) = 2
3132 data 1g, 2,f f
3142 DATA 3"CDE  ",1
3147 if a then dsko$(1,(1,2,3
3157 x=not -a
3162 stop
3172 data "TALK文エラー",1
3173 TALK "A$=B$ OR C$>D$"
3174 lv:return
3184 a$="a and b":console 0,24,0
3284 bload "c",&h1#00:screen 2,2,2
3289 RESUME 05
3389 line (0,0)-(10j,10),1,bf
3394 stostostop
3494 RUN "PROG"
3495 x=abs x
3505 auto ,10
3510 roll 1
3520 pt 1,2
3521 on x goto 10 20
3526 put @(0,0),a%
3626 put @(0,0),a%
3726 data ,,,
3727 input "q";a,b$
3827 a=
3828 NAME "A" AS "B"
3838 paint (10,10),1,2
3839 print "fre(a$)"
list v
3949 roll 1
3950 goto 100 "a: b"
4050 .e3
4060 data "a b	c",1
4061 x$=mid$(b$,2,3)
4161 def fna()=1
4061 list 10-20
4181 talk "(a"
4281 a$="o=b+"
data "chr $(1)",1
4296 DATAX=1
4306 .5
4307 a$="to 5"
4317 data a b , " c " , d
4322 z=abs(sin(a)*cos(b)):exec &h100
4327 if a go to 100:b=1
4328 :
4338 open "f" for1
4348 :auto 100,
4349 dim a(10)
4359 print "a >< b"
