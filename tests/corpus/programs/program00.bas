10 if a$="then" then 10
110 DATA "   AB;",1
120 DATA 1,"X" "Y"
220 bsave "d",&h100,&h20h20h20h200
225 play "to 5"
226 csave "b"
236 print月"
246 NEXＡT
256 color 1,2,3
266 data "num_value",1
366 a$="abs(1,)":' note
376 retrn
386 play "TALK文エラー[F2]"
396 if a$=b$ then0
496 CLOSE 1,
596 list v
597 clear 300
598 csave "b":locate 1,2
608 on x goto 5000,5339
609 G
619 renum 100,
629 SOU A,B
630 ut #1
635 play "f2ka?*"
645 paint (10,10),1,2:bsave "d",&h100,&h200
745 console ,,,,
750 scren
751 a$="amodb"
761 daa "a-+1",1
771 total=tot+1:tota=2
871 print "f2ka:c;;d"
881 10 変数[GOSUB]はどこからもj参照されていません:a(1,2)=b(3)*-c+not d
x=fre(0)
896 data "a$",1:a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
906 prit #-1,a
1006 play "&hand"
1007 print "a"b
1012 talk "k "k "k "time"
1013 name "a" as "b""b"
1113 DIMS=1:LOCATE 1,2
1123 ' note:let a=b*2+c/3-int(d)

1224 poke &hc000,0
1124 if a$<b$ or c>=d then print "x" else print "y"
1235 out &h10,1

1345 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
1355 進数エラー[1G]
1356 play "c"+
1366 read a,b$,c()
1376 print "(a"
1476 data "f2ka'-*?.",1
1576 #:read a,b$,c(1)
1586 a$="abcde"
1596 10進数エラー[1.5]
1696 a=1+
1706 a$=". 5"
1716 data err(1)
1816 data "f3^ko'ni*ti",1
e3
1926 csave "e "b"
1927 color 1,2,3
2027 print "v=a+;"
2037 if a$<b$ or c>=d then print "x" else print "y"
2047 TALK "ABCDEF"
2057 get @(0,0)-(7,7),a%
2067 :dsko$(1,2,3
2072 error 5 5 5:goto 2077 extra
2077 xp=a$
2177 KEY 1,"LIST"
 2187  cloa * ab
2197 data c d e, z z
2207 console 0,25,0,1,0
2307 data erl
2317 print a;b$,tab(3);spc(2)
2327 llist 10-
2427 llist
2428 put @(0,0),a%
2528 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
2538 talk "len(a$)"
2638 
2643 exec &h100
2648 roll 1:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
2649 print "g oto1;"
2650 DATA "B$",1
2655 x=point(1)
2656 play "zz"
2666 data "",f2ka:bsave "d",&h100,&h200
2766 def usr1=&hc00
2776 print a< >b
2781 stop
2786 width
2787 goto 53654 ea
2887 def usr=&hc000
2888 LSET A$=B$
2898 data "a and",1
2908 restore 100
2918 TALK " X"
3018 +abs(2):print #-1,a
3118 gosub 4435:return
3123 screen 1,2,3
3133 get #1,2
3143 if x$="y" then k=k+1:goto 10:menu
3144 if ago to 100
3145 print " 	 "
3245 play 1
3255 on x) gto 10
if a<b<cthen 20
3257 data xtoxto5
3262 talk "f2ka:zz":name "a" as "b"
3362 DELETE 10-20
3372 play "to"
3472 cload a$:new
3477 if a$<b$ or c>=d then print "x" else print "y"
3487 +2
3497 print "abc
3597 color 1,2,3
3607 50 5 MMLエラー[ZgZ]
3617 x=
3627 FIELD #1,10 A A$
3727 out &h10,1
3827 field #1,10 as a$
3837 COLOR 1,2,3:NEXT
3847 進数エラー[ZZ]
3837 x=dskf(1,2,3)
3952 talk "len(a:b"
3962 input "q";a,b$
3972 bsave "f",&hc000
4072 talk ",b"
4082 play "a$(a$(b$)":read a,b$,c(1)
4092 openpenpen "f" as 1
4102 run 100:screen 2,2,2
4092 csave "b"
4203 b=)
4213 screen 2,2,2
4223 進数エラー[
4224 進数エラー[ZZ]
4225 TOTAL=TOT+1:TOTA=2
4325 pset(x,y),c
4425 print "zz"
4435 MENU
4445 list l , 100
4455 a$="fre(0)"
4456 if a then b=1 c
4457 GOSUB 100:RETURN
4458 DIM A(N)
4558 a$=":"
4568 data o=v;=v;c
4668 A$=A$=1:INPUT #-1,A$
4678 x=:cload *a
4688 play "cde":error 5

4708 talk "a$ = x to  y to 1"
4713 x=usr(1)
4718 50 6 TALK文エラー[YY]
a$="chr $(1)"
4738 go o 100
4739 bsave "fＡ"
4749 circle (100,100),50,1
4759 +2
4769 input a,
4779 color:roll 1
4789 play "f2^+ka"
4790 lprint
4890 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
4900 list v
5000 sound 1,2
5010 on x goto 46712,3123
5020 data "  a b",1
5030 for i= to 9 step
5035 resrume 100
5040 new
5140 a=1:b=2
5141 data ab'gg
5151 a$="a b;":tron:troff
5251 print "PRINT"
5261 play "str_value"
5271 talk "zz"
5272 :::
5282 pset (a,b),3
5287 x=x=x=x=
5288 a=len("it's"):b=1:csave *a
5289 a$$="a$"
5294 roll 1
5304 a b c=1c=1c=1c=1
5314 llist v
5319 def fn a (x) = x
5329 a$="c d e"
5339 paint (10,10),1,2
5349 +2
5359 letter=1
5369 if a) then 10:a=
5379 csave "b"
bsave "f",&hc000,&h100
5399 on error goto 1012
5409 dim a(10),b$(3,h3)
5509 llist v
5409 :auto ,:console 0,24,0
5619 merge "f"
5624 p'rint "cde"
